// The registry: every property page's table, and every builder, derived from them. No switch over
// widget kinds anywhere else.
#pragma once

#include <string_view>
#include <vector>

#include "snippets/page_table.h"

namespace tarnwick {

// Every property page, by page number (0 upwards).
const std::vector<const PageTable*>& Pages();

// Every builder, page after page in the order of the widget kinds (page, header, footer,
// navbar, ...), each page's buttons in table order.
const std::vector<BuilderEntry>& Builders();

// The builder of that name, or nullptr.
const BuilderEntry* FindBuilder(std::string_view name);

}  // namespace tarnwick
