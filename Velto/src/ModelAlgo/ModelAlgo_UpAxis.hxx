#ifndef _ModelAlgo_UpAxis_HeaderFile
#define _ModelAlgo_UpAxis_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <ModelData_Transformation.hxx>

#include <Standard_Handle.hxx>

#include <unordered_set>

namespace velto {

class Base_ProgressStatus;
class ModelData_Model;

namespace internal {

class Base_WriterParametersImpl;
class X3DBase_Document;

//! The model is Z up. A format whose up axis is +Y (glTF 2.0 by its
//! definition, VRML97 and X3D by their viewing conventions) differs from it
//! by one turn: a quarter turn about X that takes the file's +Y to the
//! model's +Z and the file's +Z (towards the viewer) to the model's -Y.
//! Readers of such a format place the roots they read with FromYUp();
//! writers write the model's roots placed with ToYUp(). The turn is made of
//! zeros and ones, so a file read and written back to its own format keeps
//! its numbers. Formats that declare no up axis (OBJ, STL, the B-rep formats,
//! the native one) keep the coordinates as drawn; Collada and FBX turn the
//! up axis their files declare (their readers and writers).
class VELTO_EXPORT ModelAlgo_UpAxis
{
public:
    //! From a +Y-up file into the model: (x, y, z) -> (x, -z, y).
    static ModelData_Transformation FromYUp();

    //! From the model into a +Y-up file: (x, y, z) -> (x, z, -y).
    static ModelData_Transformation ToYUp();

    //! Passes the roots AddTurned made (their instances and the assemblies
    //! that hold them) and asks the given filter about
    //! everything else (it must outlive this one).
    class VELTO_EXPORT Filter : public ModelData_SceneGraphElementFilter
    {
    public:
        explicit Filter (const ModelData_SceneGraphElementFilter& theBase) : myBase (theBase) {}

        bool operator() (const ModelData_Part& thePart) const override;
        bool operator() (const ModelData_Assembly& theAssembly) const override;
        bool operator() (const ModelData_Instance& theInstance) const override;

    private:
        friend class ModelAlgo_UpAxis;
        const ModelData_SceneGraphElementFilter& myBase;
        std::unordered_set<const void*>          myTurnedRoots;
    };

    //! Adds theSource's roots to theTarget placed after theTurn, sharing
    //! everything below them. A root that only places an element (the
    //! model's assembly of no name around a root instance) takes the turn in
    //! front of its placement, its instance's name and appearance kept; a
    //! product that is the identity leaves the element itself as the root.
    //! Any other root gets a placement of its own, or, when theUnturned is
    //! given, is added as it is and named there for the caller to turn (a
    //! writer whose root nodes take a placement). A root theFilter rejects
    //! is left out; theTurnedFilter (when given) learns what is made here.
    static void AddTurned (const ModelData_Model&                   theSource,
                           const ModelData_Transformation&          theTurn,
                           ModelData_Model&                         theTarget,
                           const ModelData_SceneGraphElementFilter* theFilter       = nullptr,
                           Filter*                                  theTurnedFilter = nullptr,
                           std::unordered_set<const void*>*         theUnturned     = nullptr);

    //! ModelAlgo_SceneGraphConverter::ConvertToPolyDocument of the model
    //! turned to +Y up (VRML, X3D): roots that place an element take the
    //! turn into their placement, and when no root does, the document's own
    //! root transform takes it rather than a placement per root.
    static opencascade::handle<X3DBase_Document> YUpPolyDocument (const ModelData_Model&                   theModel,
                                                                  const ModelData_SceneGraphElementFilter& theFilter,
                                                                  Base_ProgressStatus&                     theStatus,
                                                                  const Base_WriterParametersImpl&         theParameters,
                                                                  bool                                     theSaveViewpoint);
};

} // namespace internal
} // namespace velto

#endif
