#include <VRMLRM_Parser.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_UTF16String.hxx>
#include <VRMLRM_DEFContainer.hxx>
#include <VRMLRM_DriverTable.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserContext.hxx>

namespace velto {
namespace internal {

VRMLRM_Parser::VRMLRM_Parser (const std::string& theFilePath, const Base_ProgressStatus* theStatus)
    : myFilePath (theFilePath), myStatus (theStatus ? new Base_ProgressStatus (*theStatus) : nullptr)
{
    VRMLRM_DriverTable::InitStatic();
}

VRMLRM_Parser::RootType VRMLRM_Parser::Parse()
{
    Base_IFStream aFile (Base_UTF16String (myFilePath.c_str()), true);
    if (!aFile.IsOpen()) {
        VELTO_LOG_ERROR ("Could not open a stream");
        return RootType();
    }
    // An empty file maps to nothing: an empty text.
    ViewType aView (aFile.MMapData() ? aFile.MMapData() : "", aFile.MMapData() ? aFile.MMapSize() : 0);
    return Parse (aView);
}

VRMLRM_Parser::RootType VRMLRM_Parser::Parse (ViewType& theView)
{
    const RootType      aRoot = new X3DGrouping_Transform();
    VRMLRM_DEFContainer aDefinitions;
    VRMLRM_ParserContext aContext (myFilePath, aDefinitions);
    std::unique_ptr<Base_ProgressScope> aScope;
    if (myStatus) {
        aScope.reset (new Base_ProgressScope (*myStatus));
        aScope->SetRange (0.f, static_cast<float> (theView.size()));
    }
    size_t       aReported  = theView.size();
    int          aStatement = 0;
    while (!theView.empty()) {
        if (myStatus && myStatus->WasCanceled()) {
            break;
        }
        // Progress moves by the bytes consumed, every third statement.
        if (aScope && ++aStatement % 3 == 0) {
            Base_ProgressScope aStep (*aScope, static_cast<float> (aReported - theView.size()));
            aReported = theView.size();
        }
        if (!VRMLRM_Helper::AppendEntity (theView, aContext, aRoot) && !aContext.PassOverStray (theView)) {
            break;
        }
    }
    aDefinitions.PerformAllConnections();
    myHasFailed = aContext.HasFailed();
    return aRoot;
}

} // namespace internal
} // namespace velto
