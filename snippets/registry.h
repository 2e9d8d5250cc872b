// The one registry of builders: name -> page table and builder. No switch over widget kinds
// anywhere else.
#pragma once

#include <string_view>
#include <vector>

#include "page_table.h"

namespace tarnwick {

// Every builder, in the order of the property pages' kinds (page, header, footer, navbar, ...).
const std::vector<BuilderEntry>& Builders();

// The builder of that name, or nullptr.
const BuilderEntry* FindBuilder(std::string_view name);

// Every property page, by page number (0..22).
const std::vector<const PageTable*>& Pages();

}  // namespace tarnwick
