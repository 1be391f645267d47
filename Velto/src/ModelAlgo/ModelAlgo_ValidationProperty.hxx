#ifndef _ModelAlgo_ValidationProperty_HeaderFile
#define _ModelAlgo_ValidationProperty_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelAlgo_ValidationPropertyData;
class ModelData_IndexedTriangleSet;
class ModelData_Model;
class ModelData_Point;
class ModelData_Representation;
class ModelData_SceneGraphElement;
class ModelData_Shape;

//! Surface area, volume, centroid and axes of inertia of shapes,
//! representations, scene-graph elements and models. A negative area or
//! volume and the lowest double as centroid mean "could not be computed".
class VELTO_EXPORT ModelAlgo_ValidationProperty
{
public:
    static double ComputeSurfaceArea (const ModelData_Shape& theShape);
    static double ComputeVolume (const ModelData_Shape& theShape);
    static void   ComputeCentroid (const ModelData_Shape& theShape, ModelData_Point& thePoint);
    static bool   ComputeValidationProperties (const ModelData_Shape& theShape, ModelAlgo_ValidationPropertyData& theData);

    static double ComputeSurfaceArea (const ModelData_Representation& theRep);
    static double ComputeVolume (const ModelData_Representation& theRep);
    static void   ComputeCentroid (const ModelData_Representation& theRep, ModelData_Point& thePoint);
    //! The first representation kind that yields properties sets them; false
    //! when the representation gives nothing.
    static bool   ComputeValidationProperties (const ModelData_Representation& theRep, ModelAlgo_ValidationPropertyData& theData);

    //! The area of the set's triangles; -1 for a null or empty set.
    static double ComputeSurfaceArea (const ModelData_IndexedTriangleSet& theSet);

    //! Totals over the parts below an element (each occurrence counts, with
    //! no placement applied). With theUseStored, elements whose property
    //! tables hold the quantity give it without being visited; with
    //! theStore, every visited element receives the value it got.
    static double ComputeSurfaceArea (const ModelData_SceneGraphElement& theElement, bool theUseStored, bool theStore);
    static double ComputeSurfaceArea (const ModelData_Model& theModel, bool theUseStored, bool theStore);
    static double ComputeVolume (const ModelData_SceneGraphElement& theElement, bool theUseStored, bool theStore);
    static double ComputeVolume (const ModelData_Model& theModel, bool theUseStored, bool theStore);

    //! The centre of mass of the placed B-rep geometry below the element.
    static void ComputeCentroid (const ModelData_SceneGraphElement& theElement, ModelData_Point& thePoint);
    static void ComputeCentroid (const ModelData_Model& theModel, ModelData_Point& thePoint);

    //! All properties of the placed B-rep geometry below the element; without
    //! B-rep geometry, the area of the polygonal geometry (volume -1, no
    //! centroid); false, with theData untouched, when there is neither.
    static bool ComputeValidationProperties (const ModelData_SceneGraphElement& theElement,
                                             ModelAlgo_ValidationPropertyData& theData);
    static bool ComputeValidationProperties (const ModelData_Model& theModel, ModelAlgo_ValidationPropertyData& theData);
};

} // namespace velto

#endif
