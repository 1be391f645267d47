/*
 * Turns an EXTERNPROTO declaration into a driver that either hands its instances to a driver
 * already known by that name or skips them. The known driver is looked up once, at the
 * declaration.
 */
#include <VRMLRM_ExternProtoDriver.hxx>

#include <VRMLRM_DriverTable.hxx>
#include <VRMLRM_Grammar.hxx>
#include <VRMLRM_ParserContext.hxx>
#include <VRMLRM_ParserHelper.hxx>

namespace velto {
namespace internal {

std::shared_ptr<VRMLRM_ExternProtoDriver> VRMLRM_ExternProtoDriver::MakeDriver (const StringType& theName, ViewType& theView)
{
    // The interface declares fields without values: only its end matters.
    VRMLRM_Grammar::Cursor       q     = theView.data();
    const VRMLRM_Grammar::Cursor anEnd = q + theView.size();
    VRMLRM_Grammar::StringList   aTriples;
    // q moves only when the whole interface was read; otherwise the URL list is looked for from
    // the view's unchanged start.
    if (VRMLRM_Grammar::ProtoInterface (q, anEnd, aTriples)) {
        theView.remove_prefix (static_cast<size_t> (q - theView.data()));
    }
    VRMLRM_ParserHelper::StringList anUrls;
    VRMLRM_ParserHelper::Parse (theView, anUrls);
    return std::make_shared<VRMLRM_ExternProtoDriver> (theName, anUrls.empty() ? StringType() : anUrls.front(),
                                                       VRMLRM_DriverTable::FindDriver (theName));
}

void VRMLRM_ExternProtoDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    // Counted before the branch, so that both kinds of instance are told.
    theContext.CountExternInstance (myName, myUrl, static_cast<bool> (myKnown));
    if (myKnown) {
        myKnown->Paste (theView, theContext, theNode);
        return;
    }
    theNode.Nullify();
    theView.remove_prefix (VRMLRM_ParserHelper::PassedOverValue (theView).size());
}

} // namespace internal
} // namespace velto
