#ifndef _RhinoModelWG_ModelConverter_HeaderFile
#define _RhinoModelWG_ModelConverter_HeaderFile

#include <RhinoBase_Model.hxx>

#include <memory>

namespace velto {

class Base_ProgressStatus;
class ModelData_Model;
class Rhino_WriterParameters;

namespace internal {

class ModelData_SceneGraphElementFilter;

//! Turns a model into the records of a 3dm file: the model's layers after
//! "Default", and each placed part's triangles as mesh objects in world
//! coordinates of the file's unit, named and coloured as the part.
class VELTO_EXPORT RhinoModelWG_ModelConverter
{
public:
    explicit RhinoModelWG_ModelConverter (const Rhino_WriterParameters& theParameters);

    //! Null when cancelled through theStatus.
    std::shared_ptr<RhinoBase_Model> Convert (const ModelData_Model&                   theModel,
                                              const ModelData_SceneGraphElementFilter& theFilter,
                                              const Base_ProgressStatus&               theStatus);

    //! An id derived from a kind and a number, so that one model always
    //! gives the same file.
    static RhinoBase_Uuid MakeId (uint32_t theKind, uint64_t theNumber);

private:
    const Rhino_WriterParameters& myParameters;
};

} // namespace internal
} // namespace velto

#endif
