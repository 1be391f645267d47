#ifndef _SLD_ReaderImplBase_HeaderFile
#define _SLD_ReaderImplBase_HeaderFile

#include <Base_Reader_Private.hxx>
#include <SLD_ReaderParameters.hxx>

namespace velto {
namespace internal {

//! The private part of the SolidWorks reader with its options.
class VELTO_EXPORT SLD_ReaderImplBase : public Base_Reader_Private
{
public:
    ~SLD_ReaderImplBase() override;

    const SLD_ReaderParameters& Parameters() const { return myParameters; }
    SLD_ReaderParameters&       Parameters() { return myParameters; }

protected:
    SLD_ReaderParameters myParameters;
};

} // namespace internal
} // namespace velto

#endif
