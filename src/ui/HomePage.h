#pragma once

// The address every dialog's link shows and opens: the program maker's page,
// chosen when the program is built (VANTREL_HOME_PAGE); by default the
// file:// address of the program's own README.
const char* HomePageUrl();
