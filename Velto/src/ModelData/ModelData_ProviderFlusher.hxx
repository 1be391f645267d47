#ifndef _ModelData_ProviderFlusher_HeaderFile
#define _ModelData_ProviderFlusher_HeaderFile

#include <ModelData_Model.hxx>
#include <ModelData_ProviderMask.hxx>

namespace velto {
namespace internal {

//! Runs the lazy providers of a whole scene graph, those the mask chooses
//! (see ModelData_ProviderMask): element providers, the B-rep and the first
//! polygonal representation of each part, property tables.
class VELTO_EXPORT ModelData_ProviderFlusher : public ModelData_Model::CombinedElementVisitor
{
public:
    explicit ModelData_ProviderFlusher (int theMask) : myMask (theMask) {}

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_SceneGraphElement& theElement) override;
    using ModelData_Model::CombinedElementVisitor::VisitEnter;

private:
    int myMask;
};

} // namespace internal
} // namespace velto

#endif
