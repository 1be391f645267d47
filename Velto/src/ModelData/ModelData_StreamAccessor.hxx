#ifndef _ModelData_StreamAccessor_HeaderFile
#define _ModelData_StreamAccessor_HeaderFile

#include <Base_Macro.hxx>

#include <cstdint>
#include <memory>
#include <string>

namespace velto {
namespace internal {

class Base_IFStream;

//! Where one payload of an open native binary file lies: the shared input
//! stream and the position of the payload's 32-bit length field. The lazy
//! payloads of the binary reader load through it, from any thread.
class VELTO_EXPORT ModelData_StreamAccessor
{
public:
    ModelData_StreamAccessor (const std::shared_ptr<Base_IFStream>& theStream, int64_t thePosition, int64_t theFileSize);
    virtual ~ModelData_StreamAccessor();

    int64_t Position() const { return myPosition; }

protected:
    //! Reads the payload (length, then bytes) under the stream's mutex into
    //! theBytes. Every load clears the stream's state and moves to its own
    //! position first, so a load that failed (a damaged file) never makes
    //! the later loads of the same file fail. A length that is negative or
    //! reaches past the end of the file fails the load. False leaves
    //! theBytes untouched; the caller logs what it could not load.
    bool Load (std::string& theBytes) const;

private:
    std::shared_ptr<Base_IFStream> myStream;
    int64_t                        myPosition;
    int64_t                        myFileSize;
};

} // namespace internal
} // namespace velto

#endif
