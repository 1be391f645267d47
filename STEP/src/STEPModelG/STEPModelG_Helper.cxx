#include <STEPModelG_Helper.hxx>

#include <STEPModelG_StructuredModel.hxx>

#include <STEPSchema_BrepWithVoids.hxx>
#include <STEPSchema_ClosedShell.hxx>
#include <STEPSchema_Face.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>
#include <STEPSchema_FaceBound.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_NextAssemblyUsageOccurrence.hxx>
#include <STEPSchema_OpenShell.hxx>
#include <STEPSchema_OrientedClosedShell.hxx>
#include <STEPSchema_OrientedFace.hxx>
#include <STEPSchema_PolyLoop.hxx>
#include <STEPSchema_Product.hxx>
#include <STEPSchema_ProductDefinition.hxx>
#include <STEPSchema_CharacterizedProductDefinitionEntity.hxx>
#include <STEPSchema_ProductDefinitionFormation.hxx>
#include <STEPSchema_ProductDefinitionOrReference.hxx>
#include <STEPSchema_ProductDefinitionShape.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <P21Base_StringCodec.hxx>

#include <algorithm>
#include <atomic>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! Whether every byte above 127 belongs to a well-formed UTF-8 sequence.
bool STEPModelG_Helper_IsUTF8 (const STEPSchema_String& theText)
{
    // The codec's own rule, so that the WARNING comes where it reads ISO 8859-1.
    return P21Base_StringCodec::IsUTF8 (theText.data(), theText.size());
}

std::atomic<bool> STEPModelG_Helper_IsRawTextReported (false);

//! How deep oriented faces and shells may wrap one another: a file may
//! make them wrap themselves.
const int STEPModelG_Helper_MaxOrientedDepth = 16;

typedef std::vector<STEPModelG_Helper::PolyFacet> STEPModelG_Helper_Facets;

//! Whether the bound is a polygon loop.
bool STEPModelG_Helper_IsPoly (const boost::intrusive_ptr<STEPSchema_FaceBound>& theBound)
{
    return theBound && dynamic_cast<const STEPSchema_PolyLoop*> (theBound->bound.get());
}

//! Adds the face when its first bound is a polygon loop (a facet takes its
//! further polygon loops as holes and leaves other bounds out); true when
//! all its bounds are polygon loops.
bool STEPModelG_Helper_AddFacet (const STEPSchema_Face* theFace, bool theIsReversed, int theDepth, STEPModelG_Helper_Facets& theFacets)
{
    if (!theFace || theDepth > STEPModelG_Helper_MaxOrientedDepth) {
        return false;
    }
    if (const STEPSchema_OrientedFace* anOriented = dynamic_cast<const STEPSchema_OrientedFace*> (theFace)) {
        return STEPModelG_Helper_AddFacet (anOriented->face_element.get(), theIsReversed != !anOriented->orientation, theDepth + 1,
                                           theFacets);
    }
    if (theFace->bounds.empty() || !STEPModelG_Helper_IsPoly (theFace->bounds.front())) {
        return false;
    }
    theFacets.push_back ({ theFace, theIsReversed });
    return std::all_of (theFace->bounds.begin(), theFace->bounds.end(), STEPModelG_Helper_IsPoly);
}

//! Adds the poly faces of the set; false when some face of it is not one.
bool STEPModelG_Helper_AddFacets (const STEPSchema_ConnectedFaceSet* theSet, bool theIsReversed, int theDepth,
                                  STEPModelG_Helper_Facets& theFacets)
{
    if (!theSet || theDepth > STEPModelG_Helper_MaxOrientedDepth) {
        return false;
    }
    if (const STEPSchema_OrientedClosedShell* anOriented = dynamic_cast<const STEPSchema_OrientedClosedShell*> (theSet)) {
        return STEPModelG_Helper_AddFacets (anOriented->closed_shell_element.get(), theIsReversed != !anOriented->orientation,
                                            theDepth + 1, theFacets);
    }
    bool isAll = true;
    for (const boost::intrusive_ptr<STEPSchema_Face>& aFace : theSet->cfs_faces) {
        isAll = STEPModelG_Helper_AddFacet (aFace.get(), theIsReversed, 0, theFacets) && isAll;
    }
    return isAll;
}

} // namespace

bool STEPModelG_Helper::PolyFacets (const STEPSchema_GeometricRepresentationItem& theBody, std::vector<PolyFacet>& theFacets)
{
    const size_t aStart = theFacets.size();
    bool         isAll  = true;
    if (const STEPSchema_ManifoldSolidBrep* aSolid = dynamic_cast<const STEPSchema_ManifoldSolidBrep*> (&theBody)) {
        isAll = STEPModelG_Helper_AddFacets (aSolid->outer.get(), false, 0, theFacets);
        if (const STEPSchema_BrepWithVoids* aVoids = dynamic_cast<const STEPSchema_BrepWithVoids*> (&theBody)) {
            for (const boost::intrusive_ptr<STEPSchema_OrientedClosedShell>& aVoid : aVoids->voids) {
                isAll = STEPModelG_Helper_AddFacets (aVoid.get(), false, 0, theFacets) && isAll;
            }
        }
    } else if (const STEPSchema_ShellBasedSurfaceModel* aModel = dynamic_cast<const STEPSchema_ShellBasedSurfaceModel*> (&theBody)) {
        for (const STEPSchema_Shell& aShell : aModel->sbsm_boundary) {
            const STEPSchema_ConnectedFaceSet* aSet = aShell.OpenShell().get();
            if (!aSet) {
                aSet = aShell.ClosedShell().get();
            }
            // A shell of vertices or wires has no faces: the body is more
            // than a mesh.
            isAll = STEPModelG_Helper_AddFacets (aSet, false, 0, theFacets) && isAll;
        }
    } else if (const STEPSchema_FaceBasedSurfaceModel* aFaces = dynamic_cast<const STEPSchema_FaceBasedSurfaceModel*> (&theBody)) {
        for (const boost::intrusive_ptr<STEPSchema_ConnectedFaceSet>& aSet : aFaces->fbsm_faces) {
            isAll = STEPModelG_Helper_AddFacets (aSet.get(), false, 0, theFacets) && isAll;
        }
    } else {
        return false;
    }
    return isAll && theFacets.size() > aStart;
}

Base_UTF16String STEPModelG_Helper::Text (const STEPSchema_String& theText)
{
    const Base_UTF16String aText = P21Base_StringCodec::Decode (theText);
    if (!STEPModelG_Helper_IsUTF8 (theText) && !STEPModelG_Helper_IsRawTextReported.exchange (true)) {
        // The text as it was read: its raw bytes are no UTF-8, which the log
        // and the window showing it take.
        VELTO_LOG_WARNING ("STEP text with bytes that are not UTF-8 is read as ISO 8859-1: " << aText.ToUTF8().Data());
    }
    return aText;
}

bool STEPModelG_Helper::IsShapeInPlaceOfProduct (const STEPSchema_ProductDefinitionOrReference& theEnd)
{
    return !theEnd.ProductDefinition() && dynamic_cast<const STEPSchema_ProductDefinitionShape*> (theEnd.Entity().get());
}

boost::intrusive_ptr<STEPSchema_ProductDefinition> STEPModelG_Helper::Product (const STEPSchema_ProductDefinitionOrReference& theEnd)
{
    if (const boost::intrusive_ptr<STEPSchema_ProductDefinition> aProduct = theEnd.ProductDefinition()) {
        return aProduct;
    }
    const STEPSchema_ProductDefinitionShape* aShape = dynamic_cast<const STEPSchema_ProductDefinitionShape*> (theEnd.Entity().get());
    if (!aShape) {
        return nullptr;
    }
    if (STEPSchema_ProductDefinition* aProduct = dynamic_cast<STEPSchema_ProductDefinition*> (aShape->definition.Entity().get())) {
        return aProduct;
    }
    const boost::intrusive_ptr<STEPSchema_CharacterizedProductDefinitionEntity> aValue = aShape->definition.CharacterizedProductDefinition();
    return aValue ? aValue->Value().ProductDefinition() : nullptr;
}

Base_UTF16String STEPModelG_Helper::Name (const STEPSchema_ProductDefinition& theProduct)
{
    if (!theProduct.formation || !theProduct.formation->of_product) {
        return Base_UTF16String();
    }
    const STEPSchema_Product& aProduct = *theProduct.formation->of_product;
    return Text (aProduct.name.empty() ? aProduct.id : aProduct.name);
}

Base_UTF16String STEPModelG_Helper::Name (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence)
{
    return Text (theOccurrence.description ? *theOccurrence.description : theOccurrence.name);
}

void STEPModelG_Helper::ConvertLayers (const std::vector<std::shared_ptr<STEPModelG_StructuredModel>>& theModels, ModelData_Model& theTarget)
{
    std::unordered_set<std::string> aSeen;
    for (const std::shared_ptr<STEPModelG_StructuredModel>& aModel : theModels) {
        if (!aModel) {
            continue;
        }
        for (const boost::intrusive_ptr<STEPSchema_PresentationLayerAssignment>& anAssignment : aModel->myLayerAssignments) {
            if (!aSeen.insert (std::string (anAssignment->name.c_str(), anAssignment->name.size())).second) {
                continue;
            }
            ModelData_Layer aLayer (Text (anAssignment->name));
            aLayer.IsVisible() = !aModel->IsInvisible (*anAssignment);
            theTarget.AddLayer (aLayer);
        }
    }
}

} // namespace internal
} // namespace velto
