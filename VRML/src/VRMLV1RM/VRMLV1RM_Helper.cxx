/*
 * Holds the reading steps shared by the VRML 1.0 drivers. For a grouping node, ReadChildren gives
 * each head to ParseChild, which calls Parse, which calls the driver of that type; a nested group
 * comes back to ReadChildren, so the depth of the text is the depth of the recursion. The view is
 * shared by reference all the way down, and each step goes on where the last one stopped.
 */
#include <VRMLV1RM_Helper.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <VRMLV1RM_Driver.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_IndexedSet.hxx>

namespace velto {
namespace internal {

// Leaves theEntity untouched for a USE, an empty view, a type without a driver and a body nested
// too deep, so the caller should pass it in null.
void VRMLV1RM_Helper::Parse (const VRMLRM_EntitySignature& theSignature,
                             ViewType&                     theView,
                             VRMLV1RM_ParserContext&       theContext,
                             EntityPtr&                    theEntity)
{
    if (theView.empty() || theSignature.Keyword() == "USE") {
        return;
    }
    // Counted by its type before it is read: a node read but not converted
    // (AsciiText) is told as one of no driver is.
    theContext.CountUnread (theSignature.TypeName());
    const VRMLV1RM_ParserContext::DriverPtr aDriver = theContext.FindDriver (theSignature.TypeName());
    if (!aDriver) {
        // Its body is passed over here, told with its type, so that a body
        // passed over before a head is always one no node holds.
        theView.remove_prefix (VRMLRM_ParserHelper::PassedOverValue (theView).size());
        return;
    }
    // Leave is called only after an Enter that succeeded. Emptying the view on refusal also leaves
    // the enclosing readers no text to go on with.
    if (!theContext.Enter()) {
        theView.remove_prefix (theView.size()); // too deep: nothing more of this text is read
        return;
    }
    VRMLRM_Helper::CheckBodyOpening (theView, theContext, theSignature.TypeName());
    aDriver->Paste (theView, theContext, theEntity);
    theContext.Leave();
    if (!theEntity) {
        return;
    }
    if (!theSignature.Name().empty()) {
        theEntity->Name = Base_String (theSignature.Name());
    }
    // Comes after the body is read: a USE of the same name inside that body is already waiting by
    // then and gets the earlier definition, not the node that holds it.
    theContext.TryAddDefNode (theSignature, theEntity);
}

void VRMLV1RM_Helper::ParseChild (const VRMLRM_EntitySignature&                   theSignature,
                                  ViewType&                                       theView,
                                  VRMLV1RM_ParserContext&                         theContext,
                                  const boost::intrusive_ptr<VRMLV1Schema_Group>& theGroup)
{
    EntityPtr anEntity;
    Parse (theSignature, theView, theContext, anEntity);
    // A USE keeps its place in file order with a null entry, while a type that gave no node adds
    // none. For a Cone, a USE and a light, Children grows by two and the slot of the USE has index
    // 1.
    if (anEntity || theSignature.Keyword() == "USE") {
        theGroup->Children.push_back (anEntity);
        theContext.TryAddUseNode (theSignature, VRMLV1RM_DEFContainer::SlotType (theGroup, theGroup->Children.size() - 1));
    }
}

void VRMLV1RM_Helper::ReadIndexedSet (ViewType& theView, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_IndexedSet& theNode)
{
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        opencascade::handle<X3DBase_MFInt32>* aList = theName == "coordIndex"          ? &theNode.coordIndex
                                                    : theName == "materialIndex"       ? &theNode.materialIndex
                                                    : theName == "normalIndex"         ? &theNode.normalIndex
                                                    : theName == "textureCoordIndex"   ? &theNode.textureCoordIndex
                                                                                       : nullptr;
        if (!aList) {
            return;
        }
        // The list is created when its field is first met, so a null handle means that the field
        // was not in the file.
        if (aList->IsNull()) {
            *aList = new X3DBase_MFInt32();
        }
        VRMLRM_ParserHelper::Parse (theView, **aList);
    });
}

// Without a "value" field, theValue stays as the caller set it.
void VRMLV1RM_Helper::ReadBinding (ViewType& theView, VRMLV1RM_ParserContext& theContext, VRMLV1RM_Binding& theValue)
{
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "value") {
            VRMLRM_ParserHelper::Parse (theView, theValue);
        }
    });
}

void VRMLV1RM_Helper::ReadChildren (ViewType&                                                          theView,
                                    VRMLV1RM_ParserContext&                                            theContext,
                                    const boost::intrusive_ptr<VRMLV1Schema_Group>&                    theGroup,
                                    const std::function<bool (const VRMLRM_EntitySignature& theHead)>& theOwnField)
{
    VRMLRM_Helper::ReadHeads (theView, theContext, [&] (const VRMLRM_EntitySignature& theSignature) {
        // The test for an empty function must come first, as calling one throws. theOwnField must
        // read the value of a head it takes and leave the view alone when it returns false,
        // because ParseChild then reads from the same position.
        if (!theOwnField || !theOwnField (theSignature)) {
            ParseChild (theSignature, theView, theContext, theGroup);
        }
    });
}

} // namespace internal
} // namespace velto
