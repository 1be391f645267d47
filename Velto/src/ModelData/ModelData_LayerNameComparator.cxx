#include <ModelData_LayerNameComparator.hxx>

#include <ModelData_Layer.hxx>

#include <algorithm>

namespace velto {

bool ModelData_LayerNameComparator::operator() (const ModelData_Layer& theLeft, const ModelData_Layer& theRight) const
{
    const Base_UTF16String aLeft  = theLeft.Name();
    const Base_UTF16String aRight = theRight.Name();
    // Code units are unsigned 16-bit values, so the plain comparison is the
    // unsigned one.
    return std::lexicographical_compare (aLeft.Data(), aLeft.Data() + aLeft.Length(),
                                         aRight.Data(), aRight.Data() + aRight.Length());
}

} // namespace velto
