/*
 * Returns the home-page address that is fixed when the program is built.
 */
#include "ui/HomePage.h"

const char* HomePageUrl() { return VANTREL_HOME_PAGE; }
