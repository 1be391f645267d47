/*
 * Opens the VRML text of one file, or takes it as a view, and loops over its top-level statements
 * until the text ends, the user cancels or nothing more can be read. One context and one set of
 * definitions serve the whole loop, and they are settled after it.
 */
#include <VRMLRM_Parser.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <VRMLRM_DEFContainer.hxx>
#include <VRMLRM_DriverTable.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserContext.hxx>
#include <VRMLRM_ProgressStatusHelper.hxx>
#include <VRMLRM_ProtoDriver.hxx>

namespace velto {
namespace internal {

VRMLRM_Parser::VRMLRM_Parser (const std::string& theFilePath, const Base_ProgressStatus* theStatus)
    : myFilePath (theFilePath), myStatus (theStatus ? new Base_ProgressStatus (*theStatus) : nullptr)
{
    VRMLRM_DriverTable::InitStatic();
    VRMLRM_ProtoDriver::InitStatic();
}

VRMLRM_Parser::RootType VRMLRM_Parser::Parse()
{
    // The view looks into the mapped file, so aFile has to live until the parse returns.
    Base_IFStream aFile;
    ViewType      aView;
    return VRMLRM_Helper::MapFile (myFilePath, aFile, aView) ? Parse (aView) : RootType();
}

VRMLRM_Parser::RootType VRMLRM_Parser::Parse (ViewType& theView)
{
    const RootType       aRoot = new X3DGrouping_Transform();
    VRMLRM_DEFContainer  aDefinitions;
    VRMLRM_ParserContext aContext (myFilePath, aDefinitions);
    aContext.SetTextSize (theView.size());
    aContext.SetText (theView.data(), theView.size());
    std::unique_ptr<VRMLRM_ProgressStatusHelper> aProgress;
    if (myStatus) {
        aProgress.reset (new VRMLRM_ProgressStatusHelper (*myStatus, theView, 3));
    }
    while (!theView.empty()) {
        if (myStatus && myStatus->WasCanceled()) {
            break;
        }
        if (aProgress) {
            aProgress->Update();
        }
        // When both calls fail the loop must end, or it would spin on the same bytes. What was
        // read so far is still connected and returned, as after a cancellation.
        if (!VRMLRM_Helper::AppendEntity (theView, aContext, aRoot) && !aContext.PassOverStray (theView)) {
            break;
        }
    }
    aDefinitions.PerformAllConnections();
    aContext.TellUnread();
    myHasFailed = aContext.HasFailed();
    return aRoot;
}

} // namespace internal
} // namespace velto
