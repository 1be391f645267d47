#ifndef _IFCG_GeneratorContext_HeaderFile
#define _IFCG_GeneratorContext_HeaderFile

#include <Base_GeneratorContext.hxx>

#include <memory>

namespace velto {
namespace internal {

class Base_ReaderParametersImpl;

//! What the geometry drivers of one generator share: the reader's options.
class VELTO_EXPORT IFCG_GeneratorContext : public Base_GeneratorContext
{
public:
    explicit IFCG_GeneratorContext (const std::shared_ptr<Base_ReaderParametersImpl>& theParameters)
        : myParameters (theParameters) {}

    const std::shared_ptr<Base_ReaderParametersImpl>& Parameters() const { return myParameters; }

private:
    std::shared_ptr<Base_ReaderParametersImpl> myParameters;
};

} // namespace internal
} // namespace velto

#endif
