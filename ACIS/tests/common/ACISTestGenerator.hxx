// A reading generator of the ACIS drivers without a model, and the messages
// it attached to a source.

#ifndef _ACISTestGenerator_HeaderFile
#define _ACISTestGenerator_HeaderFile

#include <ACISBase_Helper.hxx>
#include <ACISGTopo_GeneratorHelper.hxx>
#include <ACIS_ReaderParameters.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>

#include <Message_Gravity.hxx>
#include <TCollection_AsciiString.hxx>

#include <string>

namespace ACISTest {

inline boost::shared_ptr<velto::internal::Base_GeneratorV2> MakeGenerator (double theUnit)
{
    // The static setup runs on every call, before the generator is created, so a test needs no
    // preparation of its own.
    velto::internal::ACISBase_Helper::InitStatic();
    velto::ACIS_ReaderParameters aParameters;
    // theUnit becomes the length coefficient of these parameters, which has to be set before they
    // are passed on.
    aParameters.Impl()->myLengthCoefficient = theUnit;
    return velto::internal::ACISGTopo_GeneratorHelper::CreateGenerator (TCollection_ExtendedString ("drivers"), nullptr, aParameters,
                                                                        nullptr);
}

//! The texts of one gravity, run together.
inline std::string Messages (const velto::internal::Base_GeneratorV2& theGenerator, const opencascade::handle<Standard_Transient>& theSource,
                             Message_Gravity theGravity)
{
    // A source without a result gives no binder and thus an empty text, the same as a source
    // without messages of this gravity.
    const boost::intrusive_ptr<velto::internal::Base_Binder> aBinder = theGenerator.Impl().Result (theSource);
    std::string                                              aTexts;
    if (aBinder) {
        for (velto::internal::Base_Binder::MessageList::Iterator anIt (aBinder->Messages (theGravity)); anIt.More(); anIt.Next()) {
            // Nothing separates the texts, so two messages "a" and "b" come back as "ab".
            aTexts += TCollection_AsciiString (anIt.Value()).ToCString();
        }
    }
    return aTexts;
}

} // namespace ACISTest

#endif
