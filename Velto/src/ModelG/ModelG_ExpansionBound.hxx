#ifndef _ModelG_ExpansionBound_HeaderFile
#define _ModelG_ExpansionBound_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <memory>

namespace velto {

class ModelData_Model;
class ModelData_RepresentationSelector;

namespace internal {

//! The bound of writers that repeat a shared element once per path (mesh
//! formats without instances, and the flattening parts of others): a model
//! of a few kilobytes whose parts are shared level by level would otherwise
//! expand to gigabytes. Nodes are counted as such a writer makes them: one
//! per assembly, instance and part on every path, and one per shape of a
//! part of several shapes.
class VELTO_EXPORT ModelG_ExpansionBound
{
public:
    //! The most nodes a flattened model may have.
    static const size_t MaxNodes = 1048576;

    //! The nodes of the flattened model, each shared element counted once
    //! (at most MaxNodes + 1: counting stops past the bound). The shapes of
    //! a part are those of the polygonal representation theSelector picks
    //! (the first polygonal one for a null selector).
    //! With theConcurrent the parts' selected representations are made
    //! first, one task per part: counted, they would be made (meshed) one
    //! part after another.
    static size_t Count (const ModelData_Model& theModel, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                         bool theConcurrent = false);

    //! True when the flattened model stays within the bound; otherwise logs
    //! the refusal of the writer of theFormat and returns false.
    static bool Check (const ModelData_Model& theModel, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                       const char* theFormat, bool theConcurrent = false);

    //! Logs "<format> writer: the model expands to more than 1048576 nodes
    //! (<format> writes a shared part once per path); nothing is written".
    static void Refuse (const char* theFormat);
};

} // namespace internal
} // namespace velto

#endif
