/* Resource ids the executable's .rc and the backend share. Read by the resource compiler too: defines only.
 */
#pragma once

/* The application icon is resource 1: Explorer shows the icon group that comes first. */
#define MORVATO_IDI_APPLICATION 1
/* Pictures named by neutral keys in the element tables; "about/picture" is this one. */
#define MORVATO_IDI_ABOUT_PICTURE 2
