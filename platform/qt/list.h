#pragma once
// A list element on Qt: a column of one-line items to choose from. Enter on the current item or a
// double-click chooses it; the Enter key is the list's own then, so it never reaches the window's default
// button.

#include <QListWidget>
#include <QString>

#include <functional>

namespace platform {

class ListBox final : public QListWidget {
public:
    explicit ListBox(QWidget* parent);

    // Called when the user chooses the current item.
    std::function<void()> chosen;

    // The items, separated by line feeds; setting them keeps the selection where the item still exists.
    QString text() const;
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace platform
