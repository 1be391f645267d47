#ifndef _ModelAlgo_SceneGraphConverter_HeaderFile
#define _ModelAlgo_SceneGraphConverter_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {

class Base_ProgressStatus;
class Base_UTF16String;
class ModelAlgo_BRepMesherParameters;
class ModelData_Assembly;
class ModelData_Part;
class ModelData_Model;
class ModelData_SceneGraphElement;

namespace internal {

class ModelData_SceneGraphElementFilter;

//! Conversions between the scene graph and kernel shapes: a model or an
//! element flattened into one shape with instance placements, and a kernel
//! shape turned into scene-graph elements with shared sub-structures as
//! shared parts.
class VELTO_EXPORT ModelAlgo_SceneGraphConverter
{
public:
    //! The B-rep geometry of the accepted parts, placed (B-rep providers are
    //! fed first, in parallel when asked). A compound for several roots.
    static TopoDS_Shape ConvertToShape (const ModelData_SceneGraphElement& theElement,
                                        const ModelData_SceneGraphElementFilter& theFilter,
                                        velto::Base_ProgressStatus& theStatus,
                                        bool theParallel);
    static TopoDS_Shape ConvertToShape (const ModelData_Model& theModel,
                                        const ModelData_SceneGraphElementFilter& theFilter,
                                        velto::Base_ProgressStatus& theStatus,
                                        bool theParallel);
    static TopoDS_Shape ConvertToShape (const ModelData_Model& theModel, bool theParallel);

    //! Elements for a kernel shape: every distinct oriented, unlocated shape
    //! becomes one element, a located one an instance of it; a compound an
    //! assembly unless it holds a single group of leaves. With theCopy the
    //! parts get copies of the geometry. Returns the element added (null for
    //! a null shape).
    static ModelData_SceneGraphElement AddShape (const TopoDS_Shape& theShape, ModelData_Assembly& theAssembly, bool theCopy);
    static ModelData_SceneGraphElement AddShape (const TopoDS_Shape& theShape, ModelData_Model& theModel, bool theCopy);

    //! Gives a part that has a B-rep (and no polygonal representation yet,
    //! unless theForce) a polygonal representation named theName that meshes
    //! the B-rep with the parameters when it is first read. The element and
    //! model forms treat every distinct part once, on the calling thread.
    static void CreatePolyForBRep (ModelData_Part& thePart, bool theForce,
                                   const ModelAlgo_BRepMesherParameters& theParameters,
                                   const Base_UTF16String& theName);
    static void CreatePolyForBRep (const ModelData_SceneGraphElement& theElement,
                                   const ModelData_SceneGraphElementFilter& theFilter, bool theForce,
                                   const ModelAlgo_BRepMesherParameters& theParameters,
                                   const Base_UTF16String& theName);
    static void CreatePolyForBRep (const ModelData_Model& theModel,
                                   const ModelData_SceneGraphElementFilter& theFilter, bool theForce,
                                   const ModelAlgo_BRepMesherParameters& theParameters,
                                   const Base_UTF16String& theName);
};

} // namespace internal
} // namespace velto

#endif
