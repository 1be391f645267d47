/*
 * Builds a face set by reading the header of each field and choosing a branch from it. Value
 * arrays go through ReadSharedArray, which either fills an array at once or leaves a callback that
 * stores the defined array later, while index lists are parsed straight into lists the set owns.
 * The flags need no further reading, since their value arrives with the header.
 */
#include <VRMLRM_IndexedFaceSetDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_TextureCoordinate.hxx>

namespace velto {
namespace internal {

namespace {

//! The index list of a face set, created when absent.
opencascade::handle<X3DBase_MFInt32> VRMLRM_IndexedFaceSetDriver_Indices (const X3DGeometry3D_IndexedFaceSet::IndexList& theList,
                                                                          const std::function<void (const X3DGeometry3D_IndexedFaceSet::IndexList&)>& theSet)
{
    // An existing list is returned as it is, so a repeated index field goes on using the same
    // list. A new one is handed to theSet while still empty; the caller fills it afterwards
    // through the returned handle, which refers to the same object.
    if (!theList.IsNull()) {
        return theList;
    }
    const opencascade::handle<X3DBase_MFInt32> aList = new X3DBase_MFInt32();
    theSet (aList);
    return aList;
}

} // namespace

void VRMLRM_IndexedFaceSetDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
    // The store callbacks capture this plain pointer, and the one registered for a USE outlives
    // this call. The set must therefore still exist when the callback runs; aSet is passed beside
    // each callback as its owner.
    X3DGeometry3D_IndexedFaceSet* const                      aSlot = aSet.get();
    VRMLRM_Helper::ReadHeads (theView, theContext, [&] (const VRMLRM_EntitySignature& theSignature) {
        const VRMLRM_Helper::StringType& aType = theSignature.TypeName();
        if (aType == "coord" || aType == "Coordinate") {
            VRMLRM_Helper::ReadSharedArray<X3DBase_MFVec3d> (theSignature, theView, theContext, aSet, aSet->Coord(),
                                                             [aSlot] (const opencascade::handle<X3DBase_MFVec3d>& theArray) { aSlot->SetCoord (theArray); });
        } else if (aType == "normal" || aType == "Normal") {
            // The node is made before the array is read, also for a USE, because the callback
            // needs a place to store into. It is made only once: replacing it could release the
            // node that an earlier pending callback still points to.
            if (aSet->NormalNode().IsNull()) {
                aSet->SetNormalNode (new X3DRendering_Normal());
            }
            X3DRendering_Normal* const aNode = aSet->NormalNode().get();
            // The owner given is the face set, though the array is stored in aNode: the set holds
            // that node by handle, and so keeps it alive for the callback.
            VRMLRM_Helper::ReadSharedArray<X3DBase_MFVec3f> (theSignature, theView, theContext, aSet, aNode->Field(),
                                                             [aNode] (const opencascade::handle<X3DBase_MFVec3f>& theArray) { aNode->SetField (theArray); });
        } else if (aType == "color" || aType == "Color") {
            if (aSet->ColorNode().IsNull()) {
                aSet->SetColorNode (new X3DRendering_Color());
            }
            X3DRendering_Color* const aNode = aSet->ColorNode().get();
            VRMLRM_Helper::ReadSharedArray<X3DBase_MFColor> (theSignature, theView, theContext, aSet, aNode->Field(),
                                                             [aNode] (const opencascade::handle<X3DBase_MFColor>& theArray) { aNode->SetField (theArray); });
        } else if (aType == "texCoord" || aType == "TextureCoordinate") {
            if (aSet->TexCoordNode().IsNull()) {
                aSet->SetTexCoordNode (new X3DRendering_TextureCoordinate());
            }
            X3DRendering_TextureCoordinate* const aNode = aSet->TexCoordNode().get();
            VRMLRM_Helper::ReadSharedArray<X3DBase_MFVec2f> (theSignature, theView, theContext, aSet, aNode->Field(),
                                                             [aNode] (const opencascade::handle<X3DBase_MFVec2f>& theArray) { aNode->SetField (theArray); });
        } else if (aType == "coordIndex") {
            // Here the type name of the header is the field's own name, and the numbers are still
            // at the front of theView. For two triangles written 0 1 2 -1 0 2 3 -1 the list gets
            // eight entries, separators included.
            VRMLRM_ParserHelper::Parse (theView, *VRMLRM_IndexedFaceSetDriver_Indices (aSet->CoordIndex(), [aSlot] (const X3DGeometry3D_IndexedFaceSet::IndexList& theList) { aSlot->SetCoordIndex (theList); }));
        } else if (aType == "normalIndex") {
            VRMLRM_ParserHelper::Parse (theView, *VRMLRM_IndexedFaceSetDriver_Indices (aSet->NormalIndex(), [aSlot] (const X3DGeometry3D_IndexedFaceSet::IndexList& theList) { aSlot->SetNormalIndex (theList); }));
        } else if (aType == "colorIndex") {
            VRMLRM_ParserHelper::Parse (theView, *VRMLRM_IndexedFaceSetDriver_Indices (aSet->ColorIndex(), [aSlot] (const X3DGeometry3D_IndexedFaceSet::IndexList& theList) { aSlot->SetColorIndex (theList); }));
        } else if (aType == "texCoordIndex") {
            VRMLRM_ParserHelper::Parse (theView, *VRMLRM_IndexedFaceSetDriver_Indices (aSet->TexCoordIndex(), [aSlot] (const X3DGeometry3D_IndexedFaceSet::IndexList& theList) { aSlot->SetTexCoordIndex (theList); }));
        } else if (theSignature.FieldName() == "ccw") {
            // For "ccw FALSE" the field name is ccw and the type name is the value, FALSE, so
            // nothing is parsed from theView. Any word other than TRUE gives false, while an
            // absent field leaves the node's own setting.
            aSet->SetCcw (VRMLRM_Helper::RecognizeBoolValue (aType));
        } else if (theSignature.FieldName() == "colorPerVertex") {
            aSet->SetColorPerVertex (VRMLRM_Helper::RecognizeBoolValue (aType));
        } else if (theSignature.FieldName() == "normalPerVertex") {
            aSet->SetNormalPerVertex (VRMLRM_Helper::RecognizeBoolValue (aType));
        }
    });
    theNode = aSet;
}

} // namespace internal
} // namespace velto
