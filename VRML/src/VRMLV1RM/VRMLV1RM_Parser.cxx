/*
 * Turns the text of a VRML 1.0 file into a tree of nodes under one root group. A loop cuts
 * top-level statements off the front of a shared view: a Separator has its children read here one
 * by one, and other statements go to VRMLV1RM_Helper. One context per run carries the DEF names,
 * the nesting guard and the counts of unread nodes through these calls. USE references are
 * connected only after the loop, whether it reached the end of the text or stopped early.
 */
#include <VRMLV1RM_Parser.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <VRMLRM_ProgressStatusHelper.hxx>
#include <VRMLV1RM_DriverTable.hxx>
#include <VRMLV1RM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1RM_SFEnumRecognizer.hxx>
#include <VRMLV1Schema_Separator.hxx>

namespace velto {
namespace internal {

VRMLV1RM_Parser::VRMLV1RM_Parser (const std::string& theFilePath, const Base_ProgressStatus* theStatus)
    : myFilePath (theFilePath), myStatus (theStatus ? new Base_ProgressStatus (*theStatus) : nullptr)
{
    VRMLV1RM_DriverTable::InitStatic();
}

VRMLV1RM_Parser::~VRMLV1RM_Parser() {}

VRMLV1RM_Parser::RootType VRMLV1RM_Parser::Parse()
{
    Base_IFStream aFile;
    ViewType      aView;
    // The view does not own its text, so aFile and aView both stay in scope until the inner
    // Parse() has returned.
    return VRMLRM_Helper::MapFile (myFilePath, aFile, aView) ? Parse (aView) : RootType();
}

VRMLV1RM_Parser::RootType VRMLV1RM_Parser::Parse (ViewType& theView)
{
    const RootType         aRoot = make_intrusive<VRMLV1Schema_Group>();
    VRMLV1RM_DEFContainer  aDefinitions;
    VRMLV1RM_ParserContext aContext (myFilePath, aDefinitions);
    aContext.SetText (theView.data(), theView.size());
    myProgress.reset();
    if (myStatus) {
        myProgress = std::make_shared<VRMLRM_ProgressStatusHelper> (*myStatus, theView, 5);
    }
    while (!theView.empty()) {
        // Cancelling only ends the loop: what was read so far is still connected and returned, not
        // replaced by null.
        if (myStatus && myStatus->WasCanceled()) {
            break;
        }
        const size_t                 aBefore    = theView.size();
        const VRMLRM_EntitySignature aSignature = VRMLRM_ParserHelper::ParseEntity (theView);
        EntityPtr                    anEntity;
        if (aSignature.TypeName() == "Separator") {
            ParseRootSeparator (aSignature, theView, aContext, anEntity);
            if (anEntity) {
                aRoot->Children.push_back (anEntity);
            }
        } else {
            ParseEntity (aSignature, theView, aContext, anEntity);
            // A USE takes its place among the children even while anEntity is null. The slot is an
            // index, which stays right as Children grows: with two children present, the USE is
            // pushed third and gets slot 2.
            if (anEntity || aSignature.Keyword() == "USE") {
                aRoot->Children.push_back (anEntity);
                aContext.TryAddUseNode (aSignature, VRMLV1RM_DEFContainer::SlotType (aRoot, aRoot->Children.size() - 1));
            }
        }
        // A statement that takes nothing off the view would be met again forever, so
        // PassOverStray() must move on or the loop ends.
        if (theView.size() == aBefore && !aContext.PassOverStray (theView)) {
            break;
        }
    }
    // This has to come before the return, since aDefinitions and the slots it recorded are local
    // to this call.
    aDefinitions.PerformAllConnections();
    aContext.TellUnread();
    myProgress.reset();
    myHasFailed = aContext.HasFailed();
    return aRoot;
}

void VRMLV1RM_Parser::Step()
{
    // Null when no status was given; reading then goes on without progress.
    if (myProgress) {
        myProgress->Update();
    }
}

void VRMLV1RM_Parser::ParseRootSeparator (const VRMLRM_EntitySignature& theSignature,
                                          ViewType&                     theView,
                                          VRMLV1RM_ParserContext&       theContext,
                                          EntityPtr&                    theEntity)
{
    // A refused entry drops the rest of the text, which leaves theEntity null and ends the loop in
    // Parse(). Leave() is called only after an entry that succeeded.
    if (!theContext.Enter()) {
        theView.remove_prefix (theView.size());
        return;
    }
    const boost::intrusive_ptr<VRMLV1Schema_Separator> aSeparator = make_intrusive<VRMLV1Schema_Separator>();
    VRMLRM_Helper::ReadHeads (theView, theContext, [&] (const VRMLRM_EntitySignature& theHead) {
        // A field and its keyword come as one head: for "renderCulling OFF" the word OFF stands in
        // the place of the node type.
        if (theHead.FieldName() == "renderCulling") {
            VRMLV1RM_SFEnumRecognizer::Recognize (theHead.TypeName(), aSeparator->renderCulling);
            return;
        }
        Step();
        VRMLV1RM_Helper::ParseChild (theHead, theView, theContext, aSeparator);
    });
    theContext.Leave();
    // Unlike a bare reading of the format, a top-level Separator keeps its
    // DEF name, so that a later USE of it is not lost.
    if (!theSignature.Name().empty()) {
        aSeparator->Name = Base_String (theSignature.Name());
    }
    theContext.TryAddDefNode (theSignature, aSeparator);
    theEntity = aSeparator;
}

void VRMLV1RM_Parser::ParseEntity (const VRMLRM_EntitySignature& theSignature,
                                   ViewType&                     theView,
                                   VRMLV1RM_ParserContext&       theContext,
                                   EntityPtr&                    theEntity)
{
    Step();
    VRMLV1RM_Helper::Parse (theSignature, theView, theContext, theEntity);
}

} // namespace internal
} // namespace velto
