// make_starters OUTDIR RECIPE...: builds every starter recipe in both languages into OUTDIR:
//   <id>.zh.txt, <id>.en.txt   the editor text (UTF-8, CR LF, no line break after the last line)
//   index.txt                  one line per starter and language, in the order given:
//                              id TAB language TAB name TAB summary
// The id is the recipe's file name without its extension. Used at build time only.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "snippets/text_utf.h"
#include "starters/recipe.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_starters OUTDIR RECIPE...\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    std::string index;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path recipePath = argv[i];
        std::ifstream in(recipePath, std::ios::binary);
        if (!in) {
            std::cerr << recipePath.string() << ": cannot read\n";
            return 1;
        }
        std::stringstream recipe;
        recipe << in.rdbuf();
        const std::string id = recipePath.stem().string();
        const std::pair<tarnwick::RecipeLanguage, const char*> languages[] = {
            {tarnwick::RecipeLanguage::Chinese, "zh"}, {tarnwick::RecipeLanguage::English, "en"}};
        for (const auto& [language, code] : languages) {
            try {
                const tarnwick::StarterText starter =
                    tarnwick::BuildStarter(recipe.str(), language);
                if (!WriteFile(outDir / (id + "." + code + ".txt"),
                               tarnwick::ToUtf8(starter.text))) {
                    std::cerr << (outDir / id).string() << ": cannot write\n";
                    return 1;
                }
                index += id + "\t" + code + "\t" + starter.name + "\t" + starter.summary + "\n";
            } catch (const tarnwick::RecipeError& e) {
                std::cerr << recipePath.string() << " (" << code << "): " << e.what() << '\n';
                return 1;
            }
        }
    }
    if (!WriteFile(outDir / "index.txt", index)) {
        std::cerr << (outDir / "index.txt").string() << ": cannot write\n";
        return 1;
    }
    return 0;
}
