// The snippets' page tables and builder registry, safe to include after Qt headers: Qt defines
// `slots` as a macro (QScintilla needs Qt's keywords), and the page tables use the word as a name.
#pragma once

#pragma push_macro("slots")
#undef slots
#include "page_table.h"
#include "registry.h"
#pragma pop_macro("slots")
