#ifndef _stream_suppressor_HeaderFile
#define _stream_suppressor_HeaderFile

#include <Base_Macro.hxx>

#include <ios>

namespace velto {
namespace internal {

//! Discards everything written to a standard stream while it lives.
//! Suppressors may overlap on several threads: the stream writes into one
//! shared discarding buffer that never dies, and gets its own buffer back
//! when the last suppressor of that stream ends.
class VELTO_EXPORT stream_suppressor
{
public:
    explicit stream_suppressor (std::basic_ios<char>& theStream);
    ~stream_suppressor();

    stream_suppressor (const stream_suppressor&) = delete;
    stream_suppressor& operator= (const stream_suppressor&) = delete;

private:
    std::basic_ios<char>* myStream;
};

} // namespace internal
} // namespace velto

#endif
