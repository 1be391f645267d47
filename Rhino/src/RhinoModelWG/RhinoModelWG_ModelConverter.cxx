#include <RhinoModelWG_ModelConverter.hxx>

#include <RhinoModelWG_BRepConverter.hxx>

#include <Rhino_WriterParameters.hxx>

#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ModelAlgo_NamedFaceLosses.hxx>

#include <TCollection_AsciiString.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Pnt.hxx>
#include <tbb/parallel_for.h>
#include <gp_Vec.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Keeps the polygonal representation it is shown.
class RhinoModelWG_ModelConverter_PolyVisitor : public ModelData_Part::RepresentationVisitor
{
public:
    void operator() (const ModelData_BRepRepresentation&) override {}
    void operator() (const ModelData_PolyRepresentation& theRep) override { myRep = theRep; }

    ModelData_PolyRepresentation myRep;
};

uint8_t RhinoModelWG_ModelConverter_Byte (float theValue)
{
    return static_cast<uint8_t> (std::lround (std::min (1.f, std::max (0.f, theValue)) * 255.f));
}

//! The file's colour of an appearance: A is transparency (0 opaque).
bool RhinoModelWG_ModelConverter_Color (const ModelData_Appearance& theAppearance, RhinoBase_Color& theColor)
{
    ModelData_Color aColor;
    if (theAppearance.IsNull() || !theAppearance.ToColor (aColor)) {
        return false;
    }
    theColor.R = RhinoModelWG_ModelConverter_Byte (aColor.R());
    theColor.G = RhinoModelWG_ModelConverter_Byte (aColor.G());
    theColor.B = RhinoModelWG_ModelConverter_Byte (aColor.B());
    theColor.A = static_cast<uint8_t> (255 - RhinoModelWG_ModelConverter_Byte (aColor.A()));
    return true;
}

//! The appearance an object of the faces of theShape takes: theOwn (the
//! body's, or the shell's whose faces the object holds), else the colour
//! most of its faces carry. A 3dm object has one colour: faces of another
//! colour than the object's are named as lost, in one WARNING.
ModelData_Appearance RhinoModelWG_ModelConverter_BodyAppearance (const ModelData_BRepRepresentation& theRep,
                                                                 const ModelData_Appearance&         theOwn,
                                                                 const TopoDS_Shape&                 theShape,
                                                                 const std::string&                  theBodyText)
{
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    // Colours as bytes, the form the file keeps; faces without a colour of
    // their own show the object's.
    typedef std::array<uint8_t, 4> Bytes;
    std::map<Bytes, std::pair<int, ModelData_Appearance>> aCounts;
    int                                                   aBare = 0;
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const ModelData_Appearance anAppearance = theRep.Appearance (aFaces (i));
        RhinoBase_Color            aColor;
        if (!RhinoModelWG_ModelConverter_Color (anAppearance, aColor)) {
            ++aBare;
            continue;
        }
        std::pair<int, ModelData_Appearance>& anEntry = aCounts[{ aColor.R, aColor.G, aColor.B, aColor.A }];
        if (anEntry.first++ == 0) {
            anEntry.second = anAppearance;
        }
    }
    ModelData_Appearance aResult = theOwn;
    RhinoBase_Color      aColor;
    const bool           hasOwn = RhinoModelWG_ModelConverter_Color (aResult, aColor);
    Bytes                aKept  = { aColor.R, aColor.G, aColor.B, aColor.A };
    if (!hasOwn && !aResult.IsNull()) {
        // A material without a colour: the faces' colours are not compared.
        return aResult;
    }
    if (!hasOwn) {
        if (aCounts.empty()) {
            return aResult;
        }
        auto aMost = aCounts.begin();
        for (auto anIt = aCounts.begin(); anIt != aCounts.end(); ++anIt) {
            if (anIt->second.first > aMost->second.first) {
                aMost = anIt;
            }
        }
        aKept   = aMost->first;
        aResult = aMost->second.second;
    }
    const auto aSame  = aCounts.find (aKept);
    const int  aKinds = static_cast<int> (aCounts.size()) + (aSame == aCounts.end() ? 1 : 0);
    if (aKinds > 1) {
        const int aKeeping = aBare + (aSame == aCounts.end() ? 0 : aSame->second.first);
        VELTO_LOG_WARNING ("3dm writer: the faces of " << theBodyText << " have " << aKinds
                                                       << " colours; the object keeps one, that of " << aKeeping << " of its "
                                                       << aFaces.Extent() << " faces");
    }
    return aResult;
}

RhinoBase_Color RhinoModelWG_ModelConverter_Opaque (const ModelData_Color& theColor)
{
    return RhinoBase_Color { RhinoModelWG_ModelConverter_Byte (theColor.R()), RhinoModelWG_ModelConverter_Byte (theColor.G()),
                             RhinoModelWG_ModelConverter_Byte (theColor.B()), 0 };
}

//! The index of the appearance's material in the model's table, added when
//! it is new; -1 without a material.
int RhinoModelWG_ModelConverter_Material (const ModelData_Appearance& theAppearance, RhinoBase_Model& theModel)
{
    if (theAppearance.IsNull()) {
        return -1;
    }
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    if (aMaterial.IsNull()) {
        return -1;
    }
    RhinoBase_Material aRecord;
    aRecord.ambient      = RhinoModelWG_ModelConverter_Opaque (aMaterial.AmbientColor());
    aRecord.diffuse      = RhinoModelWG_ModelConverter_Opaque (aMaterial.DiffuseColor());
    aRecord.emission     = RhinoModelWG_ModelConverter_Opaque (aMaterial.EmissionColor());
    aRecord.specular     = RhinoModelWG_ModelConverter_Opaque (aMaterial.SpecularColor());
    const double aShininess = std::isfinite (aMaterial.Shininess()) ? aMaterial.Shininess() : 0.;
    aRecord.shine           = std::min (RhinoBase_Material::MaxShininess, std::max (0., aShininess)) * RhinoBase_Material::MaxShine
                    / RhinoBase_Material::MaxShininess;
    aRecord.transparency = 1. - std::min (1.f, std::max (0.f, aMaterial.DiffuseColor().A()));
    auto aSame = [&aRecord] (const RhinoBase_Material& theOther) {
        auto aColor = [] (const RhinoBase_Color& a, const RhinoBase_Color& b) { return a.R == b.R && a.G == b.G && a.B == b.B; };
        return aColor (aRecord.ambient, theOther.ambient) && aColor (aRecord.diffuse, theOther.diffuse)
               && aColor (aRecord.emission, theOther.emission) && aColor (aRecord.specular, theOther.specular)
               && aRecord.shine == theOther.shine && aRecord.transparency == theOther.transparency;
    };
    for (const RhinoBase_Material& anOther : theModel.materials) {
        if (aSame (anOther)) {
            return anOther.index;
        }
    }
    aRecord.index = static_cast<int> (theModel.materials.size());
    aRecord.name  = "Material " + std::to_string (aRecord.index + 1);
    aRecord.id    = RhinoModelWG_ModelConverter::MakeId (3, theModel.materials.size());
    theModel.materials.push_back (aRecord);
    return aRecord.index;
}

//! A vertex colour as stored: opaque bytes (the file's vertex colours carry
//! no transparency).
RhinoBase_Color RhinoModelWG_ModelConverter_VertexColor (const ModelData_Color& theColor)
{
    auto aByte = [] (float v) { return static_cast<uint8_t> (std::lround (std::min (1.f, std::max (0.f, v)) * 255.f)); };
    RhinoBase_Color c;
    c.R = aByte (theColor.R());
    c.G = aByte (theColor.G());
    c.B = aByte (theColor.B());
    return c;
}

//! Readers take a mesh with a normal of no length for invalid: such a vertex
//! gets the sum of its faces' normals, or z when it is in none.
void RhinoModelWG_ModelConverter_CompleteNormals (const RhinoBase_Mesh& theMesh, std::vector<float>& theNormals)
{
    auto aLength = [&theNormals] (size_t v) {
        const float* n = &theNormals[3 * v];
        return std::sqrt (n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    };
    std::vector<size_t> aMissing;
    for (size_t v = 0; v < theMesh.NumberOfVertices(); ++v) {
        if (!(aLength (v) > 1e-6f)) {
            aMissing.push_back (v);
            std::fill_n (&theNormals[3 * v], 3, 0.f);
        }
    }
    if (aMissing.empty()) {
        return;
    }
    std::vector<bool> isMissing (theMesh.NumberOfVertices(), false);
    for (size_t v : aMissing) {
        isMissing[v] = true;
    }
    const std::vector<float>& p = theMesh.vertices;
    for (size_t f = 0; f < theMesh.NumberOfFaces(); ++f) {
        const int*   c = &theMesh.faces[4 * f];
        const gp_Vec a (p[3 * c[1]] - p[3 * c[0]], p[3 * c[1] + 1] - p[3 * c[0] + 1], p[3 * c[1] + 2] - p[3 * c[0] + 2]);
        const gp_Vec b (p[3 * c[2]] - p[3 * c[0]], p[3 * c[2] + 1] - p[3 * c[0] + 1], p[3 * c[2] + 2] - p[3 * c[0] + 2]);
        const gp_Vec n = a.Crossed (b);
        for (int k = 0; k < 3; ++k) {
            if (isMissing[c[k]]) {
                float* t = &theNormals[3 * static_cast<size_t> (c[k])];
                t[0] += static_cast<float> (n.X());
                t[1] += static_cast<float> (n.Y());
                t[2] += static_cast<float> (n.Z());
            }
        }
    }
    for (size_t v : aMissing) {
        const float l = aLength (v);
        float*      t = &theNormals[3 * v];
        if (l > 0.f && std::isfinite (l)) {
            t[0] /= l;
            t[1] /= l;
            t[2] /= l;
        } else {
            t[0] = t[1] = 0.f;
            t[2] = 1.f;
        }
    }
}

} // namespace

RhinoModelWG_ModelConverter::RhinoModelWG_ModelConverter (const Rhino_WriterParameters& theParameters)
    : myParameters (theParameters)
{}

RhinoBase_Uuid RhinoModelWG_ModelConverter::MakeId (uint32_t theKind, uint64_t theNumber)
{
    // Version 4 and variant bits set as in random ids; the rest is ours.
    RhinoBase_Uuid anId;
    anId.Data1 = 0x5E170000u | (theKind & 0xFFFFu);
    anId.Data2 = 0x3D3A;
    anId.Data3 = 0x4000;
    anId.Data4[0] = 0x80;
    for (int i = 0; i < 7; ++i) {
        anId.Data4[1 + i] = static_cast<uint8_t> (theNumber >> (8 * (6 - i)));
    }
    return anId;
}

std::shared_ptr<RhinoBase_Model> RhinoModelWG_ModelConverter::Convert (const ModelData_Model&                   theModel,
                                                                      const ModelData_SceneGraphElementFilter& theFilter,
                                                                      const Base_ProgressStatus&               theStatus)
{
    // The bodies a reader left to convert on demand, which the counts below
    // read, break off with an interrupted write.
    if (!ModelG_WriterHelper::ConvertOnDemand (theModel, theFilter, theStatus)) {
        return nullptr;
    }
    // The faces left out are named, each once; the render meshes lack the
    // same faces.
    const ModelAlgo_NamedFaceLosses  aNamed (theModel, theFilter);
    std::shared_ptr<RhinoBase_Model> aResult = std::make_shared<RhinoBase_Model>();
    const double aCoef = myParameters.Impl()->UnitCoef();
    aResult->millimetresPerUnit = aCoef;

    // Layers: "Default" first, then the model's in their order.
    RhinoBase_Layer aDefault;
    aDefault.name  = "Default";
    aDefault.color = RhinoBase_Color { 0, 0, 0, 0 };
    aDefault.id    = MakeId (1, 0);
    aResult->layers.push_back (aDefault);
    // A model layer called "Default" is the file's first layer (readers
    // rename a second layer of the same name).
    std::vector<std::pair<ModelData_Layer, int>> aLayers;
    bool                                         hasDefault = false;
    for (ModelData_Model::LayerIterator anIt (theModel); anIt.HasNext();) {
        const ModelData_Layer& aLayer = anIt.Next();
        RhinoBase_Layer        aRecord;
        aRecord.name    = aLayer.Name().ToUTF8().Data();
        aRecord.visible = aLayer.IsVisible();
        if (aRecord.name == "Default" && !hasDefault) {
            hasDefault                    = true;
            aResult->layers[0].visible = aRecord.visible;
            aLayers.emplace_back (aLayer, 0);
            continue;
        }
        aRecord.index = static_cast<int> (aResult->layers.size());
        aRecord.id    = MakeId (1, aResult->layers.size());
        if (aRecord.name.empty()) {
            aRecord.name = "Layer " + std::to_string (aRecord.index);
        }
        aLayers.emplace_back (aLayer, aRecord.index);
        aResult->layers.push_back (aRecord);
    }

    if (myParameters.WritePolyRepresentation()) {
        ModelG_WriterHelper::MeshAndLoad (theModel, myParameters, theFilter, theStatus);
    } else {
        // B-reps alone need no triangulation (the teacup's made up half of
        // the conversion): the representations are only loaded.
        ModelData_RepresentationTouchVisitor aTouch;
        ModelData_RepresentationVisitorApplier::Apply (theModel, theFilter, aTouch, myParameters.Impl()->myRepresentationSelector,
                                                       myParameters.Impl()->myConcurrency, theStatus);
    }

    ModelG_WriterHelper::PlacedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aParts);
    // The same walk with the elements on the way. A sub-assembly (an
    // assembly placed by an instance) becomes a block definition of its
    // name whose members are references to its children's blocks, so the
    // file keeps the tree; a placement below one is written inside it, at
    // the index in its path of the outermost sub-assembly (0: none).
    ModelG_WriterHelper::PathPartList aPaths;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aPaths, false);
    const bool          hasBlocks = myParameters.Version() >= 3;
    std::vector<size_t> anOuter (aParts.size(), 0);
    bool                hasSubAssemblies = false;
    for (size_t i = 0; i < aParts.size() && i < aPaths.size(); ++i) {
        const ModelG_WriterHelper::ElementPath& aPath = aPaths[i].second;
        for (size_t k = 1; k < aPath.size(); ++k) {
            if (aPath[k].TypeId() == ModelData_Assembly::GetTypeId() && aPath[k - 1].TypeId() == ModelData_Instance::GetTypeId()) {
                hasSubAssemblies = true;
                anOuter[i]       = hasBlocks ? k : 0;
                break;
            }
        }
    }
    if (hasSubAssemblies && !hasBlocks) {
        VELTO_LOG_WARNING ("3dm writer: files of version 2 have no blocks; the sub-assemblies are lost, their parts are placed "
                           "as copies at the top level");
    }
    // A part placed more than once, or inside a sub-assembly, becomes a
    // block definition placed by references (files of version 2 have no
    // blocks: placed copies).
    std::map<const void*, size_t> anOccurrences;
    std::set<const void*>         aNested;
    for (size_t i = 0; i < aParts.size(); ++i) {
        const void* aPart = aParts[i].first.first.Impl();
        if (anOuter[i] > 0) {
            aNested.insert (aPart);
        } else {
            ++anOccurrences[aPart];
        }
    }
    auto isBlock = [&] (const ModelData_Part& thePart) {
        return hasBlocks && (anOccurrences[thePart.Impl()] > 1 || aNested.count (thePart.Impl()) > 0);
    };
    std::map<const void*, RhinoBase_Uuid>  aDefinitions;

    // The file's layer of a body's own layer; 0 (the first layer, taken
    // for "none of its own") when it has none, so the part's layer holds.
    auto aBodyLayer = [&] (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep) {
        for (ModelData_BRepRepresentation::LayerIterator anIt (theBody, theRep); anIt.HasNext();) {
            const ModelData_Layer aLayer = anIt.Next();
            for (const std::pair<ModelData_Layer, int>& anEntry : aLayers) {
                if (anEntry.first == aLayer) {
                    return anEntry.second;
                }
            }
        }
        return 0;
    };

    // All triangles of a part are one mesh, as one part is one object of
    // the file; each polyline is a curve and each point set a cloud.
    // theAppearance takes the first shape's appearance; the objects of a
    // B-rep body have their body's in theOwn (null when it has none), so
    // that a curve does not take the colour of the faces beside it.
    typedef std::vector<std::shared_ptr<RhinoBase_Object>>              ObjectList;
    typedef std::map<const RhinoBase_Object*, ModelData_Appearance> OwnAppearances;
    auto aGeometryOf = [&] (const ModelData_Part& thePart, const gp_Trsf& theTrsf, ModelData_Appearance& theAppearance,
                            OwnAppearances& theOwn) {
        ObjectList aList;
        if (myParameters.WriteBRepRepresentation()) {
            // Bodies as B-reps; with polygons asked for too, each face
            // carries its triangulation for display.
            const ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
            const ModelData_BodyList*          aBodies = aBRep.IsNull() ? nullptr : &aBRep.Get();
            if (aBodies && !aBodies->IsNull()) {
                const RhinoModelWG_BRepConverter aConverter (theTrsf, aCoef, myParameters.WritePolyRepresentation());
                std::vector<RhinoBase_BrepPtr>   aBreps;
                // Faces left out are named as the other B-rep writers name them.
                const std::string aPartText = ModelG_WriterHelper::PartText (thePart.Name().ToExtendedString());
                int aNbCurvesLost = 0;
                for (size_t i = 0; i < aBodies->Size(); ++i) {
                    const ModelData_Body&     aBody     = aBodies->Element (i);
                    const size_t              aFirst    = aBreps.size();
                    const std::string         aBodyText = "body " + std::to_string (i + 1) + " of " + aPartText;
                    // A B-rep made of a body's shells (joined where they
                    // share an edge) takes their look when the body has
                    // none, as the other writers' shells do; each B-rep's
                    // faces decide its colour then, not the body's. The
                    // faces each B-rep holds are asked for only then.
                    const ModelData_Appearance anOwn = aBRep.Appearance (aBody);
                    std::vector<TopoDS_Shape>  aSources;
                    aConverter.Convert (aBody, aBodyText, aBreps, anOwn.IsNull() ? &aSources : nullptr);
                    std::vector<ModelData_Appearance> aLooks (aBreps.size() - aFirst);
                    bool                              hasShellLooks = false;
                    if (anOwn.IsNull()) {
                        TopTools_IndexedDataMapOfShapeListOfShape aShellsOfFaces;
                        TopExp::MapShapesAndAncestors (aBody, TopAbs_FACE, TopAbs_SHELL, aShellsOfFaces);
                        for (size_t j = 0; j < aSources.size(); ++j) {
                            const TopoDS_Shape aShell = ModelG_WriterHelper::AttributeSource (aSources[j], aShellsOfFaces, aBRep);
                            if (!aShell.IsNull()) {
                                aLooks[j]     = aBRep.Appearance (aShell);
                                hasShellLooks = hasShellLooks || !aLooks[j].IsNull();
                            }
                        }
                    }
                    const ModelData_Appearance aBodyAppearance =
                        hasShellLooks ? anOwn : RhinoModelWG_ModelConverter_BodyAppearance (aBRep, anOwn, aBody, aBodyText);
                    for (size_t j = 0; j < aLooks.size(); ++j) {
                        aLooks[j] = hasShellLooks ? RhinoModelWG_ModelConverter_BodyAppearance (aBRep, aLooks[j], aSources[j], aBodyText)
                                                  : aBodyAppearance;
                    }
                    if (theAppearance.IsNull()) {
                        theAppearance = aLooks.empty() ? aBodyAppearance : aLooks[0];
                    }
                    // Readers put a body on its layer (STEP and IGES assign
                    // layers to shapes, not to products): its B-reps keep it.
                    const int aLayer = aBodyLayer (aBody, aBRep);
                    for (size_t j = aFirst; j < aBreps.size(); ++j) {
                        std::shared_ptr<RhinoBase_Object> anObject = std::make_shared<RhinoBase_Object>();
                        anObject->kind              = RhinoBase_Object::Brep;
                        anObject->type              = 0x10;
                        anObject->brep              = aBreps[j];
                        anObject->attributes.layer  = aLayer;
                        theOwn[anObject.get()]      = aLooks[j - aFirst];
                        aList.push_back (anObject);
                    }
                    // Curves of wire bodies are objects of their own.
                    std::vector<RhinoBase_CurvePtr> aCurves;
                    aNbCurvesLost += aConverter.ConvertCurves (aBody, aBodyText, aCurves);
                    for (const RhinoBase_CurvePtr& aCurve : aCurves) {
                        std::shared_ptr<RhinoBase_Object> anObject = std::make_shared<RhinoBase_Object>();
                        anObject->kind              = RhinoBase_Object::Curve;
                        anObject->type              = 4;
                        anObject->curve             = aCurve;
                        anObject->attributes.layer  = aLayer;
                        theOwn[anObject.get()]      = aBodyAppearance;
                        aList.push_back (anObject);
                    }
                }
                // Curves told lost are not written again as the mesher's
                // polygons of them.
                if (!aList.empty() || aNbCurvesLost > 0) {
                    return aList;
                }
            }
        }
        std::shared_ptr<RhinoBase_Mesh> aMesh = std::make_shared<RhinoBase_Mesh>();
        RhinoModelWG_ModelConverter_PolyVisitor aVisitor;
        thePart.Impl()->Accept (aVisitor, myParameters.Impl()->myRepresentationSelector, nullptr);
        if (aVisitor.myRep.IsNull()) {
            return aList;
        }
        auto aPlace = [&] (const ModelData_Point& thePoint) {
            const gp_Pnt aPlaced = gp_Pnt (thePoint.X(), thePoint.Y(), thePoint.Z()).Transformed (theTrsf);
            return RhinoBase_Point { aPlaced.X() / aCoef, aPlaced.Y() / aCoef, aPlaced.Z() / aCoef };
        };
        const ModelData_PolyShapeList& aShapes    = aVisitor.myRep.Get();
        const bool                     isMirrored = ModelG_WriterHelper::IsMirror (theTrsf);
        bool                           hasNormals = true;
        std::vector<float>             aNormals;
        // Texture coordinates and colours, kept only when every set has them.
        bool                           hasUVs = true, hasColors = true;
        std::vector<float>             anUVs;
        std::vector<RhinoBase_Color>   aColors;
        for (size_t j = 0; j < aShapes.Size(); ++j) {
            const ModelData_PolyVertexSet& aShape = aShapes.Element (j);
            if (aShape.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
                const auto& aSet = static_cast<const ModelData_PolyLineSet&> (aShape);
                int aNbUnbounded = 0;
                for (int l = 0, aNbLines = aSet.NumberOfPolyLines(); l < aNbLines; ++l) {
                    std::shared_ptr<RhinoBase_Curve> aCurve = std::make_shared<RhinoBase_Curve>();
                    aCurve->kind = RhinoBase_Curve::Polyline;
                    bool isUnbounded = false;
                    for (int k = 0, aNb = aSet.NumberOfVertices (l); k < aNb && !isUnbounded; ++k) {
                        const RhinoBase_Point p = aPlace (aSet.Coordinate (l, k));
                        // The polygon of an unbounded line (a construction
                        // line's edge) reaches beyond any model: readers
                        // refuse such a curve, so it is not written.
                        isUnbounded = Precision::IsInfinite (p.X) || Precision::IsInfinite (p.Y) || Precision::IsInfinite (p.Z);
                        // A repeated point would give a segment of no length,
                        // which readers take for an invalid curve.
                        const RhinoBase_Point& q     = aCurve->points.empty() ? p : aCurve->points.back();
                        const double           aStep = std::sqrt ((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y)
                                                                  + (p.Z - q.Z) * (p.Z - q.Z));
                        if (!aCurve->points.empty() && !(aStep > 0.)) {
                            continue;
                        }
                        aCurve->params.push_back (aCurve->params.empty() ? 0. : aCurve->params.back() + aStep);
                        aCurve->points.push_back (p);
                    }
                    if (isUnbounded) {
                        ++aNbUnbounded;
                        continue;
                    }
                    if (aCurve->points.size() < 2) {
                        continue;
                    }
                    std::shared_ptr<RhinoBase_Object> anObject = std::make_shared<RhinoBase_Object>();
                    anObject->kind  = RhinoBase_Object::Curve;
                    anObject->type  = 4;
                    anObject->curve = aCurve;
                    aList.push_back (anObject);
                }
                if (aNbUnbounded > 0) {
                    VELTO_LOG_ERROR ("3dm writer: " << aNbUnbounded << " polyline(s) of "
                                                    << ModelG_WriterHelper::PartText (thePart.Name().ToExtendedString())
                                                    << " reach beyond any model's size and are left out");
                }
            } else if (aShape.TypeId() == ModelData_PolyPointSet::GetTypeId()) {
                std::shared_ptr<RhinoBase_Object> anObject = std::make_shared<RhinoBase_Object>();
                // A set of one point is a point object.
                const bool isPoint = aShape.NumberOfVertices() == 1;
                anObject->kind     = isPoint ? RhinoBase_Object::Point : RhinoBase_Object::PointCloud;
                anObject->type     = isPoint ? 1 : 2;
                for (int k = 0, aNb = aShape.NumberOfVertices(); k < aNb; ++k) {
                    anObject->points.push_back (aPlace (aShape.Coordinate (k)));
                }
                if (!isPoint && aShape.HasColors() && aShape.NumberOfColors() == aShape.NumberOfVertices()) {
                    for (int k = 0, aNb = aShape.NumberOfColors(); k < aNb; ++k) {
                        anObject->colors.push_back (RhinoModelWG_ModelConverter_VertexColor (aShape.Color (k)));
                    }
                }
                if (!anObject->points.empty()) {
                    aList.push_back (anObject);
                }
            }
            if (aShape.TypeId() != ModelData_PolyLineSet::GetTypeId() && aShape.TypeId() != ModelData_PolyPointSet::GetTypeId()
                && aShape.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
                continue;
            }
            if (theAppearance.IsNull()) {
                theAppearance = aShape.Appearance();
            }
            if (aShape.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
                continue;
            }
            const auto& aSet = static_cast<const ModelData_IndexedTriangleSet&> (aShape);
            if (aSet.NumberOfFaces() == 0) {
                continue;
            }
            const int anOffset    = static_cast<int> (aMesh->NumberOfVertices());
            const int aNbVertices = aSet.NumberOfVertices();
            for (int i = 0; i < aNbVertices; ++i) {
                const RhinoBase_Point p = aPlace (aSet.Coordinate (i));
                aMesh->vertices.insert (aMesh->vertices.end(), { static_cast<float> (p.X), static_cast<float> (p.Y), static_cast<float> (p.Z) });
            }
            // A vertex takes the normal of the first corner at it: the file
            // keeps one normal per vertex.
            hasNormals = hasNormals && aSet.HasNormals();
            if (hasNormals) {
                aNormals.resize (aMesh->vertices.size(), 0.f);
                std::vector<bool> isSet (static_cast<size_t> (aNbVertices), false);
                for (int t = 0, aNbFaces = aSet.NumberOfFaces(); t < aNbFaces; ++t) {
                    for (int c = 0; c < 3; ++c) {
                        const int v = aSet.CoordinateIndex (t, c);
                        if (v < 0 || v >= aNbVertices || isSet[v]) {
                            continue;
                        }
                        isSet[v]      = true;
                        const auto& n = aSet.VertexNormal (t, c);
                        gp_Vec      aNormal (n.X(), n.Y(), n.Z());
                        aNormal.Transform (theTrsf);
                        if (aNormal.SquareMagnitude() > 0.) {
                            aNormal.Normalize();
                        }
                        float* aTarget = &aNormals[3 * (static_cast<size_t> (anOffset) + v)];
                        aTarget[0]     = static_cast<float> (aNormal.X());
                        aTarget[1]     = static_cast<float> (aNormal.Y());
                        aTarget[2]     = static_cast<float> (aNormal.Z());
                    }
                }
            }
            // Likewise the first corner's texture point and colour.
            hasUVs    = hasUVs && aSet.HasUVCoordinates();
            hasColors = hasColors && aSet.HasColors();
            if (hasUVs || hasColors) {
                anUVs.resize (hasUVs ? 2 * aMesh->NumberOfVertices() : 0, 0.f);
                aColors.resize (hasColors ? aMesh->NumberOfVertices() : 0);
                std::vector<bool> isSet (static_cast<size_t> (aNbVertices), false);
                for (int t = 0, aNbFaces = aSet.NumberOfFaces(); t < aNbFaces; ++t) {
                    for (int c = 0; c < 3; ++c) {
                        const int v = aSet.CoordinateIndex (t, c);
                        if (v < 0 || v >= aNbVertices || isSet[v]) {
                            continue;
                        }
                        isSet[v]             = true;
                        const size_t anIndex = static_cast<size_t> (anOffset) + v;
                        if (hasUVs) {
                            const ModelData_Point2d& aUV = aSet.UVCoordinate (t, c);
                            anUVs[2 * anIndex]           = static_cast<float> (aUV.X());
                            anUVs[2 * anIndex + 1]       = static_cast<float> (aUV.Y());
                        }
                        if (hasColors) {
                            aColors[anIndex] = RhinoModelWG_ModelConverter_VertexColor (aSet.VertexColor (t, c));
                        }
                    }
                }
            }
            for (int t = 0, aNbFaces = aSet.NumberOfFaces(); t < aNbFaces; ++t) {
                const int a = anOffset + aSet.CoordinateIndex (t, 0);
                const int b = anOffset + aSet.CoordinateIndex (t, isMirrored ? 2 : 1);
                const int c = anOffset + aSet.CoordinateIndex (t, isMirrored ? 1 : 2);
                aMesh->faces.insert (aMesh->faces.end(), { a, b, c, c });
            }
        }
        if (!aMesh->faces.empty()) {
            if (hasNormals) {
                RhinoModelWG_ModelConverter_CompleteNormals (*aMesh, aNormals);
                aMesh->normals.swap (aNormals);
            }
            if (hasUVs) {
                aMesh->uvs.swap (anUVs);
            }
            if (hasColors) {
                aMesh->colors.swap (aColors);
            }
            std::shared_ptr<RhinoBase_Object> anObject = std::make_shared<RhinoBase_Object>();
            anObject->kind = RhinoBase_Object::Mesh;
            anObject->type = 0x20;
            anObject->mesh = aMesh;
            aList.insert (aList.begin(), anObject);
        }
        return aList;
    };
    auto aColorAndMaterial = [&] (const ModelData_Appearance& theAppearance, RhinoBase_Attributes& theAttributes) {
        if (RhinoModelWG_ModelConverter_Color (theAppearance, theAttributes.color)) {
            theAttributes.colorSource = 1;
        }
        theAttributes.material = RhinoModelWG_ModelConverter_Material (theAppearance, *aResult);
        if (theAttributes.material >= 0) {
            theAttributes.materialSource = 1;
        }
    };

    // The geometry of each placed part, and of each block's part once, is
    // converted first, the parts independently (in parallel when allowed);
    // the records are then put in the parts' order.
    struct Geometry
    {
        const ModelData_Part* Part = nullptr;
        gp_Trsf               Trsf;
        ObjectList            Objects;
        ModelData_Appearance  Appearance;
        OwnAppearances        Own;
        bool                  IsRepeat = false; //!< a part converted again for another placement
    };
    std::vector<Geometry>         aGeometries;
    std::vector<size_t>           aGeometryIndex (aParts.size());
    std::map<const void*, size_t> aBlockGeometries;
    std::set<const void*>         aConverted;
    for (size_t i = 0; i < aParts.size(); ++i) {
        const ModelData_Part& aPart = aParts[i].first.first;
        if (isBlock (aPart)) {
            const auto aFound = aBlockGeometries.emplace (aPart.Impl(), aGeometries.size());
            aGeometryIndex[i] = aFound.first->second;
            if (!aFound.second) {
                continue;
            }
        } else {
            aGeometryIndex[i] = aGeometries.size();
        }
        Geometry aGeometry;
        aGeometry.Part = &aPart;
        if (!isBlock (aPart)) {
            aGeometry.Trsf = aParts[i].second.first;
        }
        aGeometry.IsRepeat = !aConverted.insert (aPart.Impl()).second;
        aGeometries.push_back (aGeometry);
    }
    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (std::max<size_t> (aParts.size() + aGeometries.size(), 1)));
    {
        Base_ProgressScope aConversion (aScope, static_cast<float> (aGeometries.size()));
        aConversion.SetRange (0.f, static_cast<float> (std::max<size_t> (aGeometries.size(), 1)));
        auto aConvert = [&] (size_t theIndex) {
            if (theStatus.WasCanceled()) {
                return;
            }
            const Base_ProgressScope aStep (aConversion, 1.f);
            Geometry&                g = aGeometries[theIndex];
            // Without blocks a part is converted once per placement: what it
            // loses is named by its first placement, not again by the others
            // (held and dropped, the same messages a second time).
            std::optional<Base_LoggerOrder>       aRepeat;
            std::optional<Base_LoggerOrder::Slot> aRepeatSlot;
            if (g.IsRepeat) {
                aRepeat.emplace (1, true);
                aRepeatSlot.emplace (*aRepeat, 0);
            }
            g.Objects = aGeometryOf (*g.Part, g.Trsf, g.Appearance, g.Own);
            if (aRepeat) {
                aRepeat->Drop();
            }
        };
        if (myParameters.Impl()->myConcurrency && aGeometries.size() > 1) {
            // The geometries report in their order, as they do on one thread.
            Base_LoggerOrder anOrder (aGeometries.size());
            tbb::parallel_for (size_t (0), aGeometries.size(), [&] (size_t theIndex) {
                const Base_LoggerOrder::Slot aSlot (anOrder, theIndex);
                aConvert (theIndex);
            });
        } else {
            for (size_t i = 0; i < aGeometries.size(); ++i) {
                aConvert (i);
            }
        }
    }
    auto anOwnOf = [] (const Geometry& theGeometry, const RhinoBase_Object& theObject) -> const ModelData_Appearance& {
        const auto anOwn = theGeometry.Own.find (&theObject);
        return anOwn != theGeometry.Own.end() ? anOwn->second : theGeometry.Appearance;
    };
    // The file's name and layer of an element.
    auto anAttributesOf = [&] (const ModelData_SceneGraphElement& theElement, const Base_UTF16String& theName) {
        RhinoBase_Attributes anAttributes;
        anAttributes.name = theName.ToUTF8().Data();
        for (const std::pair<ModelData_Layer, int>& aLayer : aLayers) {
            if (aLayer.first.Find (theElement)) {
                anAttributes.layer = aLayer.second;
                break;
            }
        }
        return anAttributes;
    };
    auto aPlace = [&] (RhinoBase_Object& theReference, const gp_Trsf& theTrsf) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                theReference.xform.M[r][c] = theTrsf.Value (r + 1, c + 1);
            }
            theReference.xform.M[r][3] = theTrsf.Value (r + 1, 4) / aCoef;
        }
    };
    // A member of a block without a colour or material of its own shows
    // those of the reference placing it, as a part shows the look of the
    // instance that places it.
    auto aMemberLook = [&] (const ModelData_Appearance& theAppearance, RhinoBase_Attributes& theAttributes) {
        aColorAndMaterial (theAppearance, theAttributes);
        const int aFromParent = 3;
        if (theAttributes.colorSource == 0) {
            theAttributes.colorSource = aFromParent;
        }
        if (theAttributes.materialSource == 0) {
            theAttributes.materialSource = aFromParent;
        }
    };
    // A reference is the instance that places the block: it has the
    // instance's name, the block's element's when the instance has none.
    auto aReferenceName = [] (const ModelData_SceneGraphElement& theInstance, const ModelData_SceneGraphElement& theReferred) {
        const Base_UTF16String anOwn = theInstance.IsNull() ? Base_UTF16String() : theInstance.Name();
        return std::string ((anOwn.IsEmpty() ? theReferred.Name() : anOwn).ToUTF8().Data());
    };
    auto aBlockName = [&] (const std::string& theName) {
        return theName.empty() ? "Block " + std::to_string (aResult->definitions.size() + 1) : theName;
    };
    // The block of a part: its converted objects, once.
    auto aPartDefinition = [&] (const ModelData_Part& thePart, const RhinoBase_Attributes& theAttributes) {
        const auto aDefinition = aDefinitions.find (thePart.Impl());
        if (aDefinition != aDefinitions.end()) {
            return aDefinition->second;
        }
        const auto           aGeometry = aBlockGeometries.find (thePart.Impl());
        RhinoBase_Definition aRecord;
        aRecord.id   = MakeId (4, aResult->definitions.size());
        aRecord.name = aBlockName (theAttributes.name);
        for (const std::shared_ptr<RhinoBase_Object>& aMember :
             aGeometry != aBlockGeometries.end() ? aGeometries[aGeometry->second].Objects : ObjectList()) {
            const int anOwnLayer     = aMember->attributes.layer;
            aMember->attributes      = theAttributes;
            if (anOwnLayer != 0) {
                aMember->attributes.layer = anOwnLayer;
            }
            aMember->attributes.id   = MakeId (5, aResult->members.size());
            aMember->attributes.mode = 3;
            aMemberLook (anOwnOf (aGeometries[aGeometry->second], *aMember), aMember->attributes);
            aRecord.members.push_back (aMember->attributes.id);
            aResult->members.push_back (aMember);
        }
        aDefinitions.emplace (thePart.Impl(), aRecord.id);
        aResult->definitions.push_back (aRecord);
        return aRecord.id;
    };
    // The block of a sub-assembly: a reference to each child's block,
    // placed as the child's instance places it. The children's blocks are
    // written before it; an assembly met again inside itself is not
    // followed (false).
    std::set<const void*>                                                   anOpen;
    std::function<bool (const ModelData_Assembly&, RhinoBase_Uuid&)> anAssemblyDefinition =
        [&] (const ModelData_Assembly& theAssembly, RhinoBase_Uuid& theId) {
            const auto aDefinition = aDefinitions.find (theAssembly.Impl());
            if (aDefinition != aDefinitions.end()) {
                theId = aDefinition->second;
                return true;
            }
            if (!anOpen.insert (theAssembly.Impl()).second) {
                return false;
            }
            RhinoBase_Definition aRecord;
            for (ModelData_Model::ElementIterator anIt (theAssembly); anIt.HasNext();) {
                const ModelData_SceneGraphElement& aChild = anIt.Next();
                if (aChild.TypeId() != ModelData_Instance::GetTypeId()) {
                    continue;
                }
                const ModelData_Instance&         anInstance = static_cast<const ModelData_Instance&> (aChild);
                const ModelData_SceneGraphElement aReferred  = anInstance.Reference();
                if (aReferred.IsNull()) {
                    continue;
                }
                std::shared_ptr<RhinoBase_Object> aReference = std::make_shared<RhinoBase_Object>();
                ModelData_Appearance              anAppearance = anInstance.Appearance();
                if (aReferred.TypeId() == ModelData_Part::GetTypeId()) {
                    const ModelData_Part& aPart = static_cast<const ModelData_Part&> (aReferred);
                    aReference->attributes      = anAttributesOf (aPart, aPart.Name());
                    aReference->definition      = aPartDefinition (aPart, aReference->attributes);
                    aReference->attributes.name = aReferenceName (anInstance, aPart);
                } else if (aReferred.TypeId() == ModelData_Assembly::GetTypeId()) {
                    const ModelData_Assembly& aSub = static_cast<const ModelData_Assembly&> (aReferred);
                    if (!anAssemblyDefinition (aSub, aReference->definition)) {
                        continue;
                    }
                    aReference->attributes = anAttributesOf (aSub, aReferenceName (anInstance, aSub));
                } else {
                    continue;
                }
                if (anAppearance.IsNull()) {
                    anAppearance = aReferred.Appearance();
                }
                aReference->kind = RhinoBase_Object::Reference;
                aReference->type = 0x1000;
                aPlace (*aReference, anInstance.HasTransformation() ? static_cast<const gp_Trsf&> (anInstance.Transformation())
                                                                   : gp_Trsf());
                aReference->attributes.id   = MakeId (5, aResult->members.size());
                aReference->attributes.mode = 3;
                aMemberLook (anAppearance, aReference->attributes);
                aRecord.members.push_back (aReference->attributes.id);
                aResult->members.push_back (aReference);
            }
            anOpen.erase (theAssembly.Impl());
            aRecord.id   = MakeId (4, aResult->definitions.size());
            aRecord.name = aBlockName (theAssembly.Name().ToUTF8().Data());
            aDefinitions.emplace (theAssembly.Impl(), aRecord.id);
            aResult->definitions.push_back (aRecord);
            theId = aRecord.id;
            return true;
        };
    // The placements of the outermost sub-assemblies already referenced,
    // by the elements on their way.
    std::set<std::vector<const void*>> aPlacedAssemblies;
    for (size_t i = 0; i < aParts.size(); ++i) {
        const ModelG_WriterHelper::PlacedPart& anOccurrence = aParts[i];
        if (theStatus.WasCanceled()) {
            return nullptr;
        }
        const Base_ProgressScope aStep (aScope, 1.f);
        const ModelData_Part&    aPart = anOccurrence.first.first;
        const gp_Trsf&           aTrsf = anOccurrence.second.first;

        std::shared_ptr<RhinoBase_Object> anObject = std::make_shared<RhinoBase_Object>();
        ModelData_Appearance              anAppearance;
        if (anOuter[i] > 0) {
            // One reference to the sub-assembly's block per placement of it,
            // at the placement of the instances on the way, in the look of
            // the innermost element on the way that has one.
            const ModelG_WriterHelper::ElementPath& aPath = aPaths[i].second;
            std::vector<const void*>                aWay;
            gp_Trsf                                 aPlacement;
            for (size_t k = 0; k <= anOuter[i]; ++k) {
                aWay.push_back (aPath[k].Impl());
                if (aPath[k].TypeId() == ModelData_Instance::GetTypeId()) {
                    const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&> (aPath[k]);
                    if (anInstance.HasTransformation()) {
                        aPlacement.Multiply (static_cast<const gp_Trsf&> (anInstance.Transformation()));
                    }
                }
                const ModelData_Appearance anOwn = aPath[k].Appearance();
                if (!anOwn.IsNull()) {
                    anAppearance = anOwn;
                }
            }
            if (!aPlacedAssemblies.insert (aWay).second) {
                continue;
            }
            const ModelData_Assembly& anAssembly = static_cast<const ModelData_Assembly&> (aPath[anOuter[i]]);
            if (!anAssemblyDefinition (anAssembly, anObject->definition)) {
                continue;
            }
            anObject->kind       = RhinoBase_Object::Reference;
            anObject->type       = 0x1000;
            anObject->attributes = anAttributesOf (anAssembly, aReferenceName (aPath[anOuter[i] - 1], anAssembly));
            aPlace (*anObject, aPlacement);
        } else if (isBlock (aPart)) {
            anObject->attributes = anAttributesOf (aPart, aPart.Name());
            anObject->kind       = RhinoBase_Object::Reference;
            anObject->type       = 0x1000;
            anObject->definition = aPartDefinition (aPart, anObject->attributes);
            // The path ends in the part, after the instance placing it, if any.
            ModelData_SceneGraphElement anInstance;
            if (i < aPaths.size() && aPaths[i].second.size() > 1) {
                const ModelData_SceneGraphElement& aPlacing = aPaths[i].second[aPaths[i].second.size() - 2];
                if (aPlacing.TypeId() == ModelData_Instance::GetTypeId()) {
                    anInstance = aPlacing;
                }
            }
            anObject->attributes.name = aReferenceName (anInstance, aPart);
            aPlace (*anObject, aTrsf);
            anAppearance = anOccurrence.second.second;
        } else {
            const RhinoBase_Attributes anAttributes = anAttributesOf (aPart, aPart.Name());
            const Geometry&            aGeometry    = aGeometries[aGeometryIndex[i]];
            const ObjectList&          anObjects    = aGeometry.Objects;
            for (const std::shared_ptr<RhinoBase_Object>& aPlaced : anObjects) {
                anAppearance = anOccurrence.second.second.IsNull() ? anOwnOf (aGeometry, *aPlaced) : anOccurrence.second.second;
                const int anOwnLayer   = aPlaced->attributes.layer;
                aPlaced->attributes    = anAttributes;
                if (anOwnLayer != 0) {
                    aPlaced->attributes.layer = anOwnLayer;
                }
                aPlaced->attributes.id = MakeId (2, aResult->objects.size());
                aColorAndMaterial (anAppearance, aPlaced->attributes);
                aResult->objects.push_back (aPlaced);
            }
            continue;
        }
        anObject->attributes.id = MakeId (2, aResult->objects.size());
        aColorAndMaterial (anAppearance, anObject->attributes);
        aResult->objects.push_back (anObject);
    }
    return aResult;
}

} // namespace internal
} // namespace velto
