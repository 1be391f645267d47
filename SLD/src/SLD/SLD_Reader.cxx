/*
 * Hands the public reader an implementation object, whose parameters both accessors return by
 * reference.
 */
#include <SLD_Reader.hxx>

#include <SLDBase_Helper.hxx>
#include <SLD_ReaderImpl.hxx>

namespace velto {

SLD_Reader::SLD_Reader()
    : Base_Reader (new internal::SLD_ReaderImpl())
{
    internal::SLDBase_Helper::InitStatic();
}

const SLD_ReaderParameters& SLD_Reader::Parameters() const
{
    // The unchecked cast relies on the constructor having installed an SLD_ReaderImpl.
    return static_cast<const internal::SLD_ReaderImplBase&> (*Private()).Parameters();
}

SLD_ReaderParameters& SLD_Reader::Parameters()
{
    return static_cast<internal::SLD_ReaderImplBase&> (*Private()).Parameters();
}

} // namespace velto
