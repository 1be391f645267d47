#ifndef _Base_ConversionErrors_HeaderFile
#define _Base_ConversionErrors_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! The ERROR lines one conversion logged, as the log has them (the context
//! path, then the text), in the order they came, from any thread. What a
//! lazy conversion loses is logged while whoever first asked for its result
//! (the view, a writer) works, and on the threads of its parallel work: the
//! record keeps it with what was converted, for those who ask later.
class VELTO_EXPORT Base_ConversionErrors
{
public:
    void Add (const std::string& theLine);

    std::vector<std::string> Lines() const;
    size_t Size() const;

    //! Keeps the first theCount lines: an attempt thrown away takes back what
    //! it recorded.
    void Truncate (size_t theCount);

private:
    mutable std::mutex       myMutex;
    std::vector<std::string> myLines;
};

} // namespace internal
} // namespace velto

#endif
