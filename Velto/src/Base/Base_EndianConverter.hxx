#ifndef _Base_EndianConverter_HeaderFile
#define _Base_EndianConverter_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Byte-order conversion of binary formats; chosen once per file and
//! applied to every value.
class VELTO_EXPORT Base_EndianConverter
{
public:
    virtual short          operator() (short theValue) const          = 0;
    virtual unsigned short operator() (unsigned short theValue) const = 0;
    virtual int            operator() (int theValue) const            = 0;
    virtual unsigned int   operator() (unsigned int theValue) const   = 0;
    virtual long           operator() (long theValue) const           = 0;
    virtual unsigned long  operator() (unsigned long theValue) const  = 0;
    virtual void Convert (short& theValue) const          = 0;
    virtual void Convert (unsigned short& theValue) const = 0;
    virtual void Convert (int& theValue) const            = 0;
    virtual void Convert (unsigned int& theValue) const   = 0;
    virtual void Convert (long& theValue) const           = 0;
    virtual void Convert (unsigned long& theValue) const  = 0;
    virtual void Convert (float& theValue) const          = 0;
    virtual void Convert (double& theValue) const         = 0;
    //! A value of 2, 4 or 8 bytes in place; other sizes are left alone.
    virtual void operator() (void* theValue, unsigned long theSize) const = 0;

    // The kit runs on little-endian hosts.
    static const Base_EndianConverter& LittleEndianParser();
    static const Base_EndianConverter& LittleEndianFormatter();
    static const Base_EndianConverter& BigEndianParser();
    static const Base_EndianConverter& BigEndianFormatter();

protected:
    Base_EndianConverter() {}
    ~Base_EndianConverter() {}
};

//! Leaves values unchanged.
class VELTO_EXPORT Base_VoidEndianConverter : public Base_EndianConverter
{
public:
    short          operator() (short theValue) const override { return theValue; }
    unsigned short operator() (unsigned short theValue) const override { return theValue; }
    int            operator() (int theValue) const override { return theValue; }
    unsigned int   operator() (unsigned int theValue) const override { return theValue; }
    long           operator() (long theValue) const override { return theValue; }
    unsigned long  operator() (unsigned long theValue) const override { return theValue; }
    void Convert (short&) const override {}
    void Convert (unsigned short&) const override {}
    void Convert (int&) const override {}
    void Convert (unsigned int&) const override {}
    void Convert (long&) const override {}
    void Convert (unsigned long&) const override {}
    void Convert (float&) const override {}
    void Convert (double&) const override {}
    void operator() (void*, unsigned long) const override {}
};

//! Reverses the bytes of each value.
class VELTO_EXPORT Base_SwapEndianConverter : public Base_EndianConverter
{
public:
    short          operator() (short theValue) const override { return static_cast<short> (__builtin_bswap16 (static_cast<unsigned short> (theValue))); }
    unsigned short operator() (unsigned short theValue) const override { return __builtin_bswap16 (theValue); }
    int            operator() (int theValue) const override { return static_cast<int> (__builtin_bswap32 (static_cast<unsigned int> (theValue))); }
    unsigned int   operator() (unsigned int theValue) const override { return __builtin_bswap32 (theValue); }
    long           operator() (long theValue) const override { return static_cast<long> (__builtin_bswap64 (static_cast<unsigned long> (theValue))); }
    unsigned long  operator() (unsigned long theValue) const override { return __builtin_bswap64 (theValue); }
    void Convert (short& theValue) const override { theValue = (*this) (theValue); }
    void Convert (unsigned short& theValue) const override { theValue = (*this) (theValue); }
    void Convert (int& theValue) const override { theValue = (*this) (theValue); }
    void Convert (unsigned int& theValue) const override { theValue = (*this) (theValue); }
    void Convert (long& theValue) const override { theValue = (*this) (theValue); }
    void Convert (unsigned long& theValue) const override { theValue = (*this) (theValue); }
    void Convert (float& theValue) const override { (*this) (&theValue, sizeof (theValue)); }
    void Convert (double& theValue) const override { (*this) (&theValue, sizeof (theValue)); }
    void operator() (void* theValue, unsigned long theSize) const override;
};

} // namespace internal
} // namespace velto

#endif
