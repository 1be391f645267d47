#ifndef _JTBase_VecI32Feeder_HeaderFile
#define _JTBase_VecI32Feeder_HeaderFile

#include <JTBase_U8Feeder.hxx>

#include <cstddef>
#include <vector>

namespace velto {
namespace internal {

//! The bytes of 32-bit words, each word most significant byte first.
class VELTO_EXPORT JTBase_VecI32Feeder : public JTBase_U8Feeder
{
public:
    explicit JTBase_VecI32Feeder (const std::vector<int>& theWords)
        : myWords (&theWords), myIndex (-1), myWord (0), myByte (3)
    {}

    //! Raises JTBase_DataError past the last word.
    unsigned int Pop (int theCount) override;
    bool         IsBigEndian() const override { return false; }

private:
    JTBase_VecI32Feeder (const JTBase_VecI32Feeder&) = delete;
    JTBase_VecI32Feeder& operator= (const JTBase_VecI32Feeder&) = delete;

    const std::vector<int>* myWords;
    long                    myIndex;
    unsigned int            myWord;
    int                     myByte; //!< last byte taken from myWord (0..3)
};

} // namespace internal
} // namespace velto

#endif
