#ifndef _JTBase_VecU32Consumer_HeaderFile
#define _JTBase_VecU32Consumer_HeaderFile

#include <JTBase_U32Consumer.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Appends the words to a vector; the pending bits go to the top of one
//! more word, zero-filled below.
class VELTO_EXPORT JTBase_VecU32Consumer : public JTBase_U32Consumer
{
public:
    explicit JTBase_VecU32Consumer (std::vector<unsigned int>& theWords) : myWords (&theWords) {}

    void Push (unsigned int theWord) override { myWords->push_back (theWord); }
    void Flush (unsigned int theBits, int theCount) override
    {
        myWords->push_back (theCount >= 32 ? theBits : theBits << (32 - theCount));
    }

private:
    JTBase_VecU32Consumer (const JTBase_VecU32Consumer&) = delete;
    JTBase_VecU32Consumer& operator= (const JTBase_VecU32Consumer&) = delete;

    std::vector<unsigned int>* myWords;
};

} // namespace internal
} // namespace velto

#endif
