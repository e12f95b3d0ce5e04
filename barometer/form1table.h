// The main window of Quimbrel as a control table, and what its about dialog shows.
#pragma once

#include "shell/about/aboutform.h"
#include "shell/model/controltable.h"

namespace barometer {

shell::FormTable form1Table();
shell::AboutContent aboutContent();

} // namespace barometer
