#ifndef _FBXModelTest_HeaderFile
#define _FBXModelTest_HeaderFile

// Helpers of the tests that convert between FBX scenes and models: the
// occurrences of a model's parts with their world placements, the counts
// and box they give, and readers and writers run on scenes in memory.

#include <FBXTest.hxx>

#include <FBX_ReaderImpl.hxx>
#include <FBX_WriterImpl.hxx>
#include <FBXModelG_ProductStructureConverter.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_Transformation.hxx>

#include <Bnd_Box.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

namespace FBXModelTest {

using namespace velto;
using namespace velto::internal;

//! A part where the model places it.
struct Occurrence
{
    ModelData_Part           myPart;
    gp_Trsf                  myPlacement;
    std::vector<std::string> myPath; //!< names of the elements entered, the part last
};

inline std::string UTF8 (const Base_UTF16String& theText)
{
    return std::string (theText.ToUTF8().Data());
}

inline std::vector<Occurrence> Occurrences (const ModelData_Model& theModel)
{
    class Walker : public ModelData_Model::ElementVisitor
    {
    public:
        std::vector<Occurrence>  myOccurrences;
        std::vector<gp_Trsf>     myPlacements { gp_Trsf() };
        std::vector<std::string> myPath;

        void operator() (const ModelData_Part& thePart) override
        {
            Occurrence anOccurrence { thePart, myPlacements.back(), myPath };
            anOccurrence.myPath.push_back (UTF8 (thePart.Name()));
            myOccurrences.push_back (anOccurrence);
        }
        bool VisitEnter (const ModelData_Assembly& theAssembly) override
        {
            myPath.push_back (UTF8 (theAssembly.Name()));
            return true;
        }
        void VisitLeave (const ModelData_Assembly&) override { myPath.pop_back(); }
        bool VisitEnter (const ModelData_Instance& theInstance) override
        {
            // Transformation() of an instance without one would give it one.
            myPlacements.push_back (theInstance.HasTransformation() ? myPlacements.back().Multiplied (theInstance.Transformation())
                                                                    : myPlacements.back());
            return true;
        }
        void VisitLeave (const ModelData_Instance&) override { myPlacements.pop_back(); }
    } aWalker;
    theModel.Accept (aWalker);
    return aWalker.myOccurrences;
}

//! The polygonal sets of a part's first polygonal representation.
inline std::vector<ModelData_PolyVertexSet> Sets (const ModelData_Part& thePart)
{
    std::vector<ModelData_PolyVertexSet> aSets;
    const ModelData_PolyRepresentation   aRep = thePart.PolyRepresentation (ModelData_RM_Any);
    if (!aRep.IsNull()) {
        for (size_t i = 0; i < aRep.Get().Size(); ++i) {
            aSets.push_back (aRep.Get().Element (i));
        }
    }
    return aSets;
}

inline ModelData_IndexedTriangleSet Triangles (const ModelData_Part& thePart)
{
    for (const ModelData_PolyVertexSet& aSet : Sets (thePart)) {
        if (aSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
            return static_cast<const ModelData_IndexedTriangleSet&> (aSet);
        }
    }
    return ModelData_IndexedTriangleSet();
}

//! Triangles of all occurrences and the world box of their corners.
struct Extent
{
    size_t  myTriangles = 0;
    size_t  myParts     = 0;
    Bnd_Box myBox;

    double Min (int theAxis) const
    {
        double aMin[3], aMax[3];
        myBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
        return aMin[theAxis];
    }
    double Max (int theAxis) const
    {
        double aMin[3], aMax[3];
        myBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
        return aMax[theAxis];
    }
};

inline Extent Measure (const ModelData_Model& theModel)
{
    Extent anExtent;
    for (const Occurrence& anOccurrence : Occurrences (theModel)) {
        ++anExtent.myParts;
        for (const ModelData_PolyVertexSet& aSet : Sets (anOccurrence.myPart)) {
            if (aSet.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
                continue;
            }
            const auto& aTriangles = static_cast<const ModelData_IndexedTriangleSet&> (aSet);
            anExtent.myTriangles += static_cast<size_t> (aTriangles.NumberOfFaces());
            for (int f = 0; f < aTriangles.NumberOfFaces(); ++f) {
                for (int c = 0; c < 3; ++c) {
                    const ModelData_Point& aPoint = aTriangles.Coordinate (f, c);
                    anExtent.myBox.Add (gp_Pnt (aPoint.X(), aPoint.Y(), aPoint.Z()).Transformed (anOccurrence.myPlacement));
                }
            }
        }
    }
    return anExtent;
}

//! The model of a scene in memory, as FBX_ReaderImpl::Transfer makes it
//! (Z up, right-handed; the length factor of the scene's unit).
inline ModelData_Model Convert (const std::shared_ptr<FBXBase_Model>& theScene, const std::string& theTextureFolder = std::string())
{
    ModelData_Model aModel;
    FBX_ReaderImpl::TransferScene (*theScene, FBX_ReaderParameters(), Base_UTF16String (theTextureFolder.c_str()), aModel);
    return aModel;
}

//! A scene node carrying a new mesh of theSide x theSide unit quads in the
//! XY plane (theSide + 1 squared control points), under theParent.
inline FBXBase_Mesh* AddGrid (FBXBase_Model& theScene, FBXBase_Node* theParent, const std::string& theName, int theSide = 1)
{
    FBXBase_Node* aNode = theScene.CreateNode (theName);
    theParent->AddChild (aNode);
    FBXBase_Mesh* aMesh = theScene.CreateMesh (theName);
    const int     aRow  = theSide + 1;
    for (int y = 0; y < aRow; ++y) {
        for (int x = 0; x < aRow; ++x) {
            aMesh->SetControlPointAt (FBXBase_Vector3 (x, y, 0), y * aRow + x);
        }
    }
    for (int y = 0; y < theSide; ++y) {
        for (int x = 0; x < theSide; ++x) {
            aMesh->BeginPolygon();
            for (const int aCorner : { y * aRow + x, y * aRow + x + 1, (y + 1) * aRow + x + 1, (y + 1) * aRow + x }) {
                aMesh->AddPolygon (aCorner);
            }
            aMesh->EndPolygon();
        }
    }
    aNode->SetNodeAttribute (aMesh);
    return aMesh;
}

//! The first instance's element and placement of an assembly.
inline std::vector<ModelData_Instance> Instances (const ModelData_SceneGraphElement& theElement)
{
    std::vector<ModelData_Instance>  anInstances;
    ModelData_Model::ElementIterator anIt (theElement);
    while (anIt.HasNext()) {
        anInstances.push_back (static_cast<const ModelData_Instance&> (anIt.Next()));
    }
    return anInstances;
}

//! A file read and transferred by a reader of the kit (FBX or a format
//! that reads through FBX scenes); theIsRead tells whether both succeeded.
template <typename Reader>
ModelData_Model ReadModel (const std::string& thePath, bool* theIsRead = nullptr)
{
    Reader          aReader;
    ModelData_Model aModel;
    const bool      isRead = aReader.ReadFile (Base_UTF16String (thePath.c_str())) && aReader.Transfer (aModel);
    if (theIsRead) {
        *theIsRead = isRead;
    }
    return aModel;
}

inline std::string FileBytes (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
}

inline ModelData_Material MaterialOf (const ModelData_Part& thePart)
{
    ModelData_Material aMaterial;
    thePart.Appearance().ToMaterial (aMaterial);
    return aMaterial;
}

} // namespace FBXModelTest

#endif
