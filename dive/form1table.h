// The control table of Corvalen's main window and the content of its about dialog.
#pragma once

#include "shell/about/aboutform.h"
#include "shell/model/controltable.h"

namespace dive {

shell::FormTable form1Table();
shell::AboutContent aboutContent();

} // namespace dive
