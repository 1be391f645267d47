#ifndef _JTBRepGTopo_GeneratorContext_HeaderFile
#define _JTBRepGTopo_GeneratorContext_HeaderFile

#include <Base_GeneratorContext.hxx>
#include <Base_GeneratorV2.hxx>

#include <memory>

namespace velto {
namespace internal {

class JTBRep_Model;
class JTE_JTBRepElement;

//! The JT B-rep model a generator converts; its drivers reach the source
//! element through it.
class VELTO_EXPORT JTBRepGTopo_GeneratorContext : public Base_GeneratorContext
{
public:
    explicit JTBRepGTopo_GeneratorContext (const std::shared_ptr<JTBRep_Model>& theModel) : myModel (theModel) {}

    const std::shared_ptr<JTBRep_Model>& Model() const { return myModel; }

    //! The model of the generator's context; null for a generator of
    //! another kind.
    static JTBRep_Model* Model (const Base_GeneratorV2& theGenerator)
    {
        const JTBRepGTopo_GeneratorContext* aContext = dynamic_cast<const JTBRepGTopo_GeneratorContext*> (theGenerator.Context().get());
        return aContext ? aContext->myModel.get() : nullptr;
    }

    //! The JT B-rep element of the generator's model (null for a wireframe
    //! model or a generator of another kind); theModel receives the model.
    static const JTE_JTBRepElement* Element (const Base_GeneratorV2& theGenerator, const JTBRep_Model*& theModel);

private:
    std::shared_ptr<JTBRep_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
