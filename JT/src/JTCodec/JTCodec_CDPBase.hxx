#ifndef _JTCodec_CDPBase_HeaderFile
#define _JTCodec_CDPBase_HeaderFile

#include <JTBase_MemoryBuffer.hxx>
#include <JTCodec_CodecDriver.hxx>

#include <ostream>
#include <type_traits>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! A compressed data packet of int32 (or int64) values: the generation's
//! layout is read and written by the derived class, the predictor is
//! undone after reading and applied before writing here. A packet that
//! cannot be what it claims (codec without codec, counts past the bytes,
//! code text that ends early, ...) raises JTBase_DataError, which fails the
//! element that holds it.
template <typename T, typename U>
class VELTO_EXPORT JTCodec_CDPBase
{
public:
    typedef std::vector<T>                       Values;
    typedef std::vector<jtspec::ProbContext2<T>> Tables;

    JTCodec_CDPBase() : myPredictor (JTCodec_CodecDriver::PredNULL) {}
    virtual ~JTCodec_CDPBase() {}

    //! Reads one packet and restores the values from their residuals.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int thePredictor, Values& theValues)
    {
        myPredictor = thePredictor;
        Parse (theBuffer, theParser, theValues);
        JTCodec_CodecDriver::UnpackResiduals (theValues, thePredictor);
    }

    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int thePredictor, std::vector<U>& theValues)
    {
        Values aValues;
        Parse (theBuffer, theParser, thePredictor, aValues);
        theValues.assign (aValues.begin(), aValues.end());
    }

    //! One packet without predictor.
    virtual void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Values& theValues) = 0;

    //! This generation's probability-table block.
    virtual void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Tables& theTables) = 0;

    //! Writes the values with the predictor: arithmetic code for 8 to 16384
    //! values, bit-length code otherwise. False when nothing readable could
    //! be written.
    bool Format (const Values& theValues, int thePredictor, const JTBase_Formatter& theFormatter, std::ostream& theStream)
    {
        Values aResiduals;
        JTCodec_CodecDriver::PackToResiduals (theValues, thePredictor, aResiduals);
        const JTCodec_CodecDriver::CodecType aCodec = theValues.size() >= 8 && theValues.size() <= 16384 ? JTCodec_CodecDriver::Arithmetic
                                                                             : JTCodec_CodecDriver::Bitlength;
        return Format (aResiduals, aCodec, theFormatter, theStream);
    }

    bool Format (const std::vector<U>& theValues, int thePredictor, const JTBase_Formatter& theFormatter, std::ostream& theStream)
    {
        const Values aValues (theValues.begin(), theValues.end());
        return Format (aValues, thePredictor, theFormatter, theStream);
    }

    //! One packet of residuals with the given codec.
    virtual bool Format (const Values& theValues, JTCodec_CodecDriver::CodecType theCodec, const JTBase_Formatter& theFormatter, std::ostream& theStream) = 0;

    int Predictor() const { return myPredictor; }

private:
    int myPredictor;
};

} // namespace internal
} // namespace velto

#endif
