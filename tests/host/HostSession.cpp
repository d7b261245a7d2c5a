/*
 * Wraps one VST3 bundle loaded through the framework's VST3 format and adds reads that go around
 * the framework's cached data. The constructor finds the bundle's first plug-in type and creates
 * an instance; if either step fails, `error` holds the reason and isLoaded stays false.
 * readFactory opens the shared object on its own with dlopen, while the state helpers move the
 * component's state in and out of the framework's XML state wrapper. Every member except
 * readFactory dereferences the instance, so callers check isLoaded first.
 */
#include "HostSession.h"

#include <dlfcn.h>

namespace
{
// String128 holds UTF-16 units; the text is read up to its terminating zero.
juce::String fromString128 (const Steinberg::Vst::String128 text)
{
    return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text)));
}

// Finds the component interface through the framework's extension visitor.
Steinberg::Vst::IComponent* componentOf (juce::AudioPluginInstance& instance)
{
    // Only the VST3 visit is overridden, so an instance of any other format leaves the component
    // null.
    struct Visitor : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        Steinberg::Vst::IComponent* component = nullptr;
    } visitor;
    instance.getExtensions (visitor);
    return visitor.component;
}
} // namespace

juce::File sharedObjectOf (const juce::File& bundle)
{
    return bundle.getChildFile ("Contents/x86_64-linux").getChildFile (bundle.getFileNameWithoutExtension() + ".so");
}

HostSession::HostSession (const juce::File& bundleToLoad)
    : bundle (bundleToLoad)
{
    formats.addFormat (new juce::VST3PluginFormat());

    juce::OwnedArray<juce::PluginDescription> found;
    formats.getFormat (0)->findAllTypesForFile (found, bundle.getFullPathName());
    if (found.isEmpty())
    {
        error = "no plug-in found in " + bundle.getFullPathName();
        return;
    }

    // Only the first type found is used; createPluginInstance fills `error` when it fails, and the
    // instance stays null.
    description = *found[0];
    instance = formats.createPluginInstance (description, 48000.0, 512, error);
}

HostSession::~HostSession()
{
    instance.reset();
}

HostSession::FactoryInfo HostSession::readFactory() const
{
    FactoryInfo info;
    // The module is opened a second time, apart from the framework's handle, so its entry and exit
    // must be called here around the factory use.
    void* handle = dlopen (sharedObjectOf (bundle).getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return info;

    using GetFactory = Steinberg::IPluginFactory* (*)();
    using ModuleEntry = bool (*) (void*);
    using ModuleExit = bool (*)();
    auto entry = reinterpret_cast<ModuleEntry> (dlsym (handle, "ModuleEntry"));
    auto exit = reinterpret_cast<ModuleExit> (dlsym (handle, "ModuleExit"));
    auto getFactory = reinterpret_cast<GetFactory> (dlsym (handle, "GetPluginFactory"));

    // Without ModuleEntry or GetPluginFactory, or when entry returns false, the info stays empty
    // and exit is not called.
    if (entry != nullptr && getFactory != nullptr && entry (handle))
    {
        if (auto* factory = getFactory())
        {
            Steinberg::PFactoryInfo factoryInfo;
            factory->getFactoryInfo (&factoryInfo);
            info.vendor = factoryInfo.vendor;
            info.email = factoryInfo.email;
            info.flags = factoryInfo.flags;

            Steinberg::IPluginFactory2* factory2 = nullptr;
            if (factory->queryInterface (Steinberg::IPluginFactory2::iid, (void**) &factory2) == Steinberg::kResultOk && factory2 != nullptr)
            {
                for (int i = 0; i < factory2->countClasses(); ++i)
                {
                    Steinberg::PClassInfo2 c;
                    factory2->getClassInfo2 (i, &c);
                    FactoryClass fc { c.name, c.category, c.subCategories, c.version, c.sdkVersion, {} };
                    Steinberg::FUID fuid (c.cid);
                    // The 16-byte class ID is split into four 32-bit words, the form the tests
                    // compare.
                    fuid.to4Int (fc.id[0], fc.id[1], fc.id[2], fc.id[3]);
                    info.classes.push_back (fc);
                }
                // Each interface obtained is released before the factory it came from, and
                // ModuleExit runs only after both.
                factory2->release();
            }
            factory->release();
        }
        if (exit != nullptr)
            exit();
    }

    dlclose (handle);
    return info;
}

juce::StringArray HostSession::readProgramNamesLive()
{
    juce::StringArray names;
    auto* component = componentOf (*instance);
    if (component == nullptr)
        return names;

    Steinberg::Vst::IUnitInfo* unitInfo = nullptr;
    if (component->queryInterface (Steinberg::Vst::IUnitInfo::iid, (void**) &unitInfo) != Steinberg::kResultOk || unitInfo == nullptr)
        return names;

    Steinberg::Vst::ProgramListInfo list;
    // Only the first program list is read; with no list the result is empty.
    if (unitInfo->getProgramListCount() > 0 && unitInfo->getProgramListInfo (0, list) == Steinberg::kResultOk)
    {
        for (int i = 0; i < list.programCount; ++i)
        {
            // Zeroed, so a name the call does not fill comes back as an empty string.
            Steinberg::Vst::String128 name {};
            unitInfo->getProgramName (list.id, i, name);
            names.add (fromString128 (name));
        }
    }
    unitInfo->release();
    return names;
}

juce::MemoryBlock HostSession::readComponentState()
{
    juce::MemoryBlock state;
    instance->getStateInformation (state);
    return componentStateOf (state);
}

juce::MemoryBlock HostSession::componentStateOf (const juce::MemoryBlock& state)
{
    juce::MemoryBlock component;
    // The result is empty when the state is not the framework's XML wrapper or has no IComponent
    // child.
    if (auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()))
        if (auto* child = xml->getChildByName ("IComponent"))
            component.fromBase64Encoding (child->getAllSubText());
    return component;
}

void HostSession::writeComponentState (const juce::MemoryBlock& componentState)
{
    // The current state is read first, so that every other part of the wrapper is written back as
    // it was.
    juce::MemoryBlock current;
    instance->getStateInformation (current);
    auto xml = juce::AudioProcessor::getXmlFromBinary (current.getData(), (int) current.getSize());
    if (xml == nullptr)
        return;

    // Without an IComponent child, the state is set back unchanged.
    if (auto* child = xml->getChildByName ("IComponent"))
    {
        child->deleteAllTextElements();
        child->addTextElement (componentState.toBase64Encoding());
    }

    juce::MemoryBlock replaced;
    juce::AudioProcessor::copyXmlToBinary (*xml, replaced);
    instance->setStateInformation (replaced.getData(), (int) replaced.getSize());
}
