#ifndef _Base_StreamProvider_HeaderFile
#define _Base_StreamProvider_HeaderFile

#include <Base_UTF16String.hxx>

namespace velto {

//! Access to one input stream (a file, an archive member, memory...).
template <typename StreamType>
class Base_StreamProvider
{
public:
    virtual ~Base_StreamProvider() {}

    virtual bool        IsOpen() const                         = 0;
    virtual StreamType& Stream()                               = 0;
    virtual bool        Open (const Base_UTF16String& thePath) = 0;
    virtual void        Close()                                = 0;
};

} // namespace velto

#endif
