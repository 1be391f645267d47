#ifndef _Base_NoCopy_HeaderFile
#define _Base_NoCopy_HeaderFile

namespace velto {
namespace internal {

//! Marks the derived classes as not copyable.
class Base_NoCopy
{
protected:
    Base_NoCopy() {}
    ~Base_NoCopy() {}

private:
    Base_NoCopy (const Base_NoCopy&) = delete;
    Base_NoCopy& operator= (const Base_NoCopy&) = delete;
};

} // namespace internal
} // namespace velto

#endif
