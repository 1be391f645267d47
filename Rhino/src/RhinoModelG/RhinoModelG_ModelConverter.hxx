#ifndef _RhinoModelG_ModelConverter_HeaderFile
#define _RhinoModelG_ModelConverter_HeaderFile

#include <RhinoBase_Model.hxx>
#include <Rhino_ReaderParameters.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>

#include <memory>

namespace velto {
namespace internal {

//! Builds the scene graph of a 3dm file: a root assembly named after the
//! file with a part per object (name, layer, resolved colour or material),
//! the file's layers as model layers, meshes and points as polygonal
//! representations and everything else as lazily converted B-reps.
class VELTO_EXPORT RhinoModelG_ModelConverter
{
public:
    RhinoModelG_ModelConverter (const std::shared_ptr<RhinoBase_Model>& theSource, const Rhino_ReaderParameters& theParameters);

    //! Adds the root to theModel; returns the number of parts made.
    size_t Convert (ModelData_Model& theModel, const Base_UTF16String& theName) const;

private:
    std::shared_ptr<RhinoBase_Model> mySource;
    Rhino_ReaderParameters           myParameters;
};

} // namespace internal
} // namespace velto

#endif
