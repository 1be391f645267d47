#ifndef _ACISGTopo_GeneratorContext_HeaderFile
#define _ACISGTopo_GeneratorContext_HeaderFile

#include <ACIS_ReaderParameters.hxx>
#include <Base_GeneratorContext.hxx>

#include <memory>

namespace velto {
namespace internal {

class ACISBase_Model;

//! What the reader's drivers reach through the generator: the read model
//! (kept alive for the conversion) and the reader parameters.
class VELTO_EXPORT ACISGTopo_GeneratorContext : public Base_GeneratorContext
{
public:
    ACISGTopo_GeneratorContext (const std::shared_ptr<ACISBase_Model>& theModel, const ACIS_ReaderParameters& theParameters)
        : myModel (theModel), myParameters (theParameters) {}

    const std::shared_ptr<ACISBase_Model>& Model() const { return myModel; }
    const ACIS_ReaderParameters&           Parameters() const { return myParameters; }

    //! The ACIS version of the model's file; 700 without a header.
    int FileVersion() const;

private:
    std::shared_ptr<ACISBase_Model> myModel;
    ACIS_ReaderParameters           myParameters;
};

} // namespace internal
} // namespace velto

#endif
