/*
 * Implements tarnwick-snippets. Run handles help, the builder list and one builder call.
 * RunSnippetsCli wraps Run and turns a failed output stream into kExitOutputError. A build starts
 * from the page's initial values, and each MEMBER=VALUE overwrites one field by its index. The
 * builder is called only after all arguments are accepted, so a malformed argument stops the run
 * before any output. A builder's refusal arrives as UserError and its text goes to err.
 */
#include "cli/snippets_cli.h"

#include <cerrno>
#include <cstring>

#include "snippets/errors.h"
#include "snippets/registry.h"
#include "snippets/text_utf.h"

namespace tarnwick {

namespace {

constexpr const char* kUsage =
    "Usage: tarnwick-snippets BUILDER [MEMBER=VALUE ...]\n"
    "       tarnwick-snippets --list\n"
    "       tarnwick-snippets --help\n"
    "\n"
    "Builds one snippet of page markup and writes it to standard output as UTF-8, byte for byte\n"
    "(CR LF line breaks kept, nothing added).\n"
    "\n"
    "  BUILDER        one of the builder names shown by --list, e.g. BuildButtonSnippet\n"
    "  MEMBER=VALUE   sets one field of the builder's page (split at the first '='); fields not\n"
    "                 given keep the page's initial texts. Values are used exactly as typed.\n"
    "  --list         every builder with its fields and their initial texts\n"
    "\n"
    "Exit status: 0 on success; 1 when the builder rejects a field (the message goes to standard\n"
    "error, e.g. a grid column count that is not a whole number); 2 for an unknown builder or\n"
    "field, or an argument without '='.\n";

// Prints each builder on its own line, then each of its fields indented beneath it, with the
// initial texts converted to UTF-8.
void PrintList(std::ostream& out) {
    for (const BuilderEntry& b : Builders()) {
        out << b.name << "  (page " << b.page->index << ")\n";
        for (const FieldRow& f : b.page->fields)
            out << "  " << f.member << '=' << ToUtf8(f.initial) << '\n';
    }
}

// Joins the member names with ", " for the unknown-member message. The result is empty for a page
// without fields.
std::string MemberNames(const PageTable& page) {
    std::string names;
    for (const FieldRow& f : page.fields) {
        if (!names.empty()) names += ", ";
        names += f.member;
    }
    return names;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return kExitUsage;
    }
    // Only the first argument is checked for --help and --list. Any arguments after these are
    // ignored, so "--list x" still prints the list.
    if (args[0] == "--help" || args[0] == "-h") {
        out << kUsage;
        return kExitOk;
    }
    if (args[0] == "--list") {
        PrintList(out);
        return kExitOk;
    }
    const BuilderEntry* builder = FindBuilder(args[0]);
    if (builder == nullptr) {
        err << "tarnwick-snippets: unknown builder '" << args[0] << "' (see --list)\n";
        return kExitUsage;
    }
    FieldValues values = InitialValues(*builder->page);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The split is at the first '=', so the value may itself contain '='. For example,
        // "title=a=b" sets title to "a=b".
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos) {
            err << "tarnwick-snippets: argument '" << arg << "' is not MEMBER=VALUE\n";
            return kExitUsage;
        }
        const int index = builder->page->FieldIndex(arg.substr(0, eq));
        if (index < 0) {
            err << "tarnwick-snippets: " << builder->name << " has no member '" << arg.substr(0, eq)
                << "'; its members are " << MemberNames(*builder->page) << '\n';
            return kExitUsage;
        }
        // When a member is given twice, the later value wins.
        values[static_cast<std::size_t>(index)] = FromUtf8(std::string_view(arg).substr(eq + 1));
    }
    try {
        // The snippet is built in full before anything is written, so a UserError leaves out
        // untouched.
        const std::string snippet = ToUtf8(builder->build(values));
        out.write(snippet.data(), static_cast<std::streamsize>(snippet.size()));
        out.flush();
    } catch (const UserError& e) {
        err << ToUtf8(ShownErrorText(e.text())) << '\n';
        return kExitBuilderError;
    }
    return kExitOk;
}

}  // namespace

int RunSnippetsCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Cleared so that any error number seen after a stream failure comes from this run's writes.
    // Zero means none was recorded, and the message then gives no reason.
    errno = 0;
    const int code = Run(args, out, err);
    out.flush();
    // The stream is tested after the flush, so buffered bytes that failed to go out are caught
    // too. A good stream passes Run's code through unchanged, including the usage and builder
    // codes.
    if (out) return code;
    // A full disk, a closed pipe, /dev/full: the output is incomplete, which must not pass for
    // success.
    const int error = errno;
    err << "tarnwick-snippets: cannot write the output";
    if (error != 0) err << ": " << std::strerror(error);
    err << '\n';
    return kExitOutputError;
}

}  // namespace tarnwick
