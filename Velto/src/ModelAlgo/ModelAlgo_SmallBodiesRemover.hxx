#ifndef _ModelAlgo_SmallBodiesRemover_HeaderFile
#define _ModelAlgo_SmallBodiesRemover_HeaderFile

#include <ModelAlgo_ModelSimplifierTool.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelAlgo_SmallBodiesRemoverImpl;
}

//! A simplification tool that returns a new model without the B-rep bodies
//! that are small against the whole model: a body stays only when the
//! diagonal of its box is greater than the threshold times the diagonal of
//! the model's box. Parts left without bodies are dropped, and with them the
//! instances and assemblies that end up empty.
class VELTO_EXPORT ModelAlgo_SmallBodiesRemover : public ModelAlgo_ModelSimplifierTool
{
public:
    //! Threshold 0.1.
    ModelAlgo_SmallBodiesRemover();

    double Threshold() const;
    void   SetThreshold (double theThreshold);

    ModelData_Model Perform (const ModelData_Model& theModel) const override;

private:
    std::shared_ptr<internal::ModelAlgo_SmallBodiesRemoverImpl> myImpl;
};

} // namespace velto

#endif
