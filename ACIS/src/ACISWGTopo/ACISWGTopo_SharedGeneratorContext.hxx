#ifndef _ACISWGTopo_SharedGeneratorContext_HeaderFile
#define _ACISWGTopo_SharedGeneratorContext_HeaderFile

#include <ACIS_WriterParameters.hxx>

namespace velto {
namespace internal {

//! What every generator of one transfer shares: the writer's options, read
//! only while the transfer runs.
class ACISWGTopo_SharedGeneratorContext
{
public:
    explicit ACISWGTopo_SharedGeneratorContext (const ACIS_WriterParameters& theParameters) : myParameters (theParameters) {}

    const ACIS_WriterParameters& Parameters() const { return myParameters; }

    const ACIS_WriterParametersImpl& Impl() const
    {
        return static_cast<const ACIS_WriterParametersImpl&> (*myParameters.Impl());
    }

private:
    ACIS_WriterParameters myParameters;
};

} // namespace internal
} // namespace velto

#endif
