// Bakes every document of the content into its expanded form, which the game reads without laying documents over
// one another at every start.

#include "platform/content/BakedDocuments.h"

#include <fmt/core.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "Usage: tarnwick-bake-documents CONTENT_DIR BAKED_DIR\n");
        return 2;
    }
    try {
        // The texts give every language side by side; the game reads one language's column of them.
        const tarnwick::BakedDocuments::BakeResult result = tarnwick::BakedDocuments::Bake(argv[1], argv[2], {"Texts"});
        if (result.written) {
            fmt::print("Baked {} documents; {} do not expand and are left to the checker\n", result.documents,
                result.failed.size());
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
