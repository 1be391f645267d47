/*
 * Replaces an Inline node by the root of the file it names. The urls are collected first, then one
 * is resolved against the model's folder and checked, and a nested parser reads it. That parser
 * can come back here for Inlines further down, so the files being read are kept in a chain shared
 * by the nested calls on the thread.
 */
#include <VRMLRM_InlineDriver.hxx>

#include <Base_UTF16String.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_Parser.hxx>
#include <VRMLRM_ParserContext.hxx>
#include <X3DTexturing_TextureHelper.hxx>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The inlined files being read, outermost first, and how many were read
//! below the outermost: an Inline is read on the thread that reads its model.
struct VRMLRM_InlineDriver_Chain
{
    // Canonical paths, so that two spellings of one file compare equal.
    std::vector<std::string> myFiles;
    size_t                   myNbRead = 0;
};

thread_local VRMLRM_InlineDriver_Chain THE_CHAIN;

} // namespace

void VRMLRM_InlineDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    VRMLRM_ParserHelper::StringList anUrls;
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "url") {
            VRMLRM_ParserHelper::Parse (theView, anUrls);
        }
    });
    // The first url naming a file in the model's folder is the one read.
    const std::string aFolder = std::filesystem::path (theContext.FilePath()).parent_path().string();
    std::string       aPath;
    for (const VRMLRM_Helper::StringType& anUrl : anUrls) {
        aPath = X3DTexturing_TextureHelper::ConfinedPath (std::string (anUrl.begin(), anUrl.end()), aFolder);
        if (!aPath.empty()) {
            break;
        }
    }
    // theNode is left untouched on this and the other early returns.
    if (aPath.empty()) {
        theContext.CountMissingInline (anUrls.empty() ? std::string() : std::string (anUrls.front().c_str()));
        return;
    }
    std::error_code   anError;
    const std::string aReal     = std::filesystem::weakly_canonical (aPath, anError).string();
    // The chain holds inlined files only, so the outermost model is not in it; comparing with the
    // context's own path catches a model that inlines itself directly.
    const bool        isInChain = std::find (THE_CHAIN.myFiles.begin(), THE_CHAIN.myFiles.end(), aReal) != THE_CHAIN.myFiles.end()
                          || aReal == std::filesystem::weakly_canonical (theContext.FilePath(), anError).string();
    if (isInChain || THE_CHAIN.myFiles.size() >= THE_MAX_DEPTH || THE_CHAIN.myNbRead >= THE_MAX_FILES
        || VRMLRM_Helper::ParseVRMLVersion (Base_UTF16String (aPath.c_str())) != 2) {
        theContext.CountLost ("Inline");
        return;
    }
    if (THE_CHAIN.myFiles.empty()) {
        THE_CHAIN.myNbRead = 0;
    }
    ++THE_CHAIN.myNbRead;
    // Entered before parsing, so that Inlines inside this file find it in the chain.
    THE_CHAIN.myFiles.push_back (aReal);
    VRMLRM_Parser                   aParser (aPath);
    const VRMLRM_Parser::RootType   aRoot = aParser.Parse();
    THE_CHAIN.myFiles.pop_back();
    // A root from a failed parse is dropped too, so a partly read file never stands in for the
    // whole.
    if (aRoot.IsNull() || aParser.HasFailed()) {
        theContext.CountLost ("Inline");
        return;
    }
    theNode = aRoot;
}

} // namespace internal
} // namespace velto
