#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A header and its source are one module: "store/saved_games" stands for both.
using Graph = std::map<std::string, std::set<std::string>>;

Graph StoreIncludes() {
    const fs::path root(CARDWRIGHT_SOURCE_DIR);
    const std::regex include(R"re(^\s*#\s*include\s+"(store/[^"]+)\.(h|cpp)")re");
    Graph graph;
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "store")) {
        const fs::path& path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        const std::string module = "store/" + path.stem().string();
        std::set<std::string>& uses = graph[module];
        std::ifstream in(path);
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, include) && m[1] != module) uses.insert(m[1]);
    }
    return graph;
}

// The modules of a cycle through `module`, or nothing; `path` is the walk so far.
bool FindCycle(const Graph& graph, const std::string& module, std::vector<std::string>& path,
               std::set<std::string>& done) {
    for (const std::string& used :
         graph.count(module) ? graph.at(module) : std::set<std::string>{}) {
        if (std::find(path.begin(), path.end(), used) != path.end()) {
            path.push_back(used);
            return true;
        }
        if (done.count(used)) continue;
        path.push_back(used);
        if (FindCycle(graph, used, path, done)) return true;
        path.pop_back();
    }
    done.insert(module);
    return false;
}

// The store reads bottom-up: no module includes one that includes it back, however far round.
TEST(StoreIncludes, FormNoCycle) {
    const Graph graph = StoreIncludes();
    ASSERT_TRUE(graph.count("store/saved_games")) << "the store's sources were not found";
    std::set<std::string> done;
    for (const auto& [module, uses] : graph) {
        std::vector<std::string> path{module};
        if (!FindCycle(graph, module, path, done)) continue;
        std::string cycle;
        for (const std::string& m : path) cycle += m + " ";
        ADD_FAILURE() << "include cycle: " << cycle;
    }
}

}  // namespace
