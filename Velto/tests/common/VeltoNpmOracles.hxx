// Where the npm test oracles (web-ifc, rhino3dm, the FBX parsers) live: one
// rule for scripts/install-deps.sh, every test and every benchmark, read
// when they run. VELTO_NPM_CACHE if it is set, else $HOME/.cache/velto/npm;
// each tree's packages lie in <root>/<Tree>/node_modules.
//
// Test mains that give their process a home of its own call PinRoot()
// before they change HOME, so the oracles are still found under the home
// the install used.

#pragma once

#include <cstdlib>
#include <string>

namespace VeltoNpmOracles {

//! The folder that holds every tree's oracles.
inline std::string Root()
{
    const char* aCache = std::getenv ("VELTO_NPM_CACHE");
    if (aCache && *aCache) {
        return aCache;
    }
    const char* aHome = std::getenv ("HOME");
    return std::string (aHome ? aHome : "") + "/.cache/velto/npm";
}

//! theTree's node_modules folder: what NODE_PATH names for its scripts.
inline std::string NodeModules (const std::string& theTree)
{
    return Root() + "/" + theTree + "/node_modules";
}

//! The command that installs the oracles where Root() looks, for the
//! message of a test whose oracle is missing.
inline std::string InstallCommand()
{
    const char* aCache = std::getenv ("VELTO_NPM_CACHE");
    return (aCache && *aCache ? "VELTO_NPM_CACHE='" + std::string (aCache) + "' " : std::string()) + "scripts/install-deps.sh";
}

//! The sentence a test fails with when theTree's oracle is missing.
inline std::string Missing (const std::string& theTree, const std::string& thePackages)
{
    return "the " + theTree + " npm oracles (" + thePackages + ") are not installed in " + NodeModules (theTree)
         + ": install them with " + InstallCommand();
}

//! Fixes Root() in VELTO_NPM_CACHE, for a process about to change HOME.
inline void PinRoot()
{
    ::setenv ("VELTO_NPM_CACHE", Root().c_str(), 1);
}

} // namespace VeltoNpmOracles
