#ifndef _FBXUtility_MeshAnalyzer_HeaderFile
#define _FBXUtility_MeshAnalyzer_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class FBXBase_LayerElement;
class FBXBase_Mesh;

//! Counters of a mesh and of its normal and material elements.
class VELTO_EXPORT FBXUtility_MeshAnalyzer
{
public:
    //! How an element maps and refers: mapping 1 by polygon corner, 2 by
    //! polygon, 3 by edge, 4 all same, 0 otherwise (and without element);
    //! reference 0 direct, 1 index, 2 index to direct; the direct array's
    //! length (0 for reference 1, which has none) and the index array's
    //! (0 for direct reference).
    struct Element
    {
        bool myIsPresent  = false;
        int  myMapping    = 0;
        int  myReference  = 0;
        int  myDirectSize = 0;
        int  myIndexSize  = 0;
    };

    explicit FBXUtility_MeshAnalyzer (const FBXBase_Mesh& theMesh);

    int NumberOfControlPoints() const { return myControlPoints; }
    //! Three per polygon, whatever its size.
    int NumberOfPolygonVertices() const { return myPolygonVertices; }
    const Element& Normals() const { return myNormals; }
    const Element& Materials() const { return myMaterials; }

    static Element Analyze (const FBXBase_LayerElement* theElement);

private:
    int     myControlPoints;
    int     myPolygonVertices;
    Element myNormals;
    Element myMaterials;
};

} // namespace internal
} // namespace velto

#endif
