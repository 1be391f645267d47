/*
 * Forwards each Document call to the DocumentImpl it owns, after Init has set up the environment,
 * then the settings mode, then the application object.
 */
#include <Tornavell_Document.hxx>

#include <Tornavell_DocumentImpl.hxx>
#include <TornavellLib.hxx>
#include <TornavellLib_Application.hxx>

namespace velto {

void Init (const char* theRoot)
{
    TornavellLib::InitEnvironment (theRoot);
    // Set before Instance(), whose object reads the settings.
    TornavellLib_Application::SetReadOnlySettings (true);
    TornavellLib_Application::Instance();
}

Document::Document()
    : myImpl (new DocumentImpl())
{}

Document::~Document()
{
    delete myImpl;
}

bool Document::Import (const QString& thePath) const
{
    // Const covers only the pointer: the model behind it still grows.
    return myImpl->Import (thePath);
}

bool Document::Export (const QString& thePath) const
{
    return myImpl->Export (thePath);
}

std::string Document::Reason() const
{
    // The next Export clears this text first.
    return myImpl->Reason();
}

std::string Document::Note() const
{
    return myImpl->Note();
}

std::string Document::ReadOnTheWay() const
{
    return myImpl->ReadOnTheWay();
}

} // namespace velto
