/*
 * Wraps member functions as console commands. For each parameter type a ConsoleParameter
 * specialization does two jobs: Describe fills the ConsoleArg when the command is added, and From
 * takes the converted value out of the variant when it runs. Add binds the object and method into
 * a callable, AddCall builds and registers the command with the set as its owner, and Invoke later
 * unpacks the values into the call. The destructor unregisters by that owner, so the console has
 * to outlive the set.
 */
#pragma once
// The commands of one holder, made from its methods and unregistered when the set goes away:
//
//   class ResourceConsoleCommands {
//       ConsoleCommandSet _commands;
//   public:
//       ResourceConsoleCommands(..., Engine& engine) : _commands(engine.GetModule<DevConsole>()) {
//           _commands.Add("AddCoins", *this, &ResourceConsoleCommands::AddCoins, {"amount"});
//       }
//   };
//
// Parameter types: bool, integers (the range of the type is checked), float, double, std::string,
// Vector2, Vector3 and enumerations registered with the TypeRegistry (members by name). A method's
// result, when it has one, is what the console logs. The holder must outlive its set.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/console/DevConsole.h"
#include "engine/core/Assert.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// Left undefined on purpose of the language rule: a method with a parameter type that no
// specialization below covers fails to compile instead of failing when the command runs.
template <typename T, typename = void> struct ConsoleParameter;

template <> struct ConsoleParameter<bool> {
    static void Describe(ConsoleArg& arg, const TypeRegistry&) { arg.kind = ConsoleArgKind::Bool; }
    static bool From(const ConsoleValue& v) { return std::get<bool>(v); }
};
template <typename T>
struct ConsoleParameter<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Describe(ConsoleArg& arg, const TypeRegistry&) {
        // The range is kept as long long. The maximum of an unsigned 64-bit type,
        // 18446744073709551615, would turn into -1 there and leave max below min.
        static_assert(sizeof(T) < sizeof(long long) || std::is_signed_v<T>, "unsigned 64-bit console parameters");
        arg.kind = ConsoleArgKind::Integer;
        // These bounds are what ConvertConsoleArgument checks against; an 8-bit unsigned
        // parameter, for instance, gets 0 to 255.
        arg.min = static_cast<long long>(std::numeric_limits<T>::min());
        arg.max = static_cast<long long>(std::numeric_limits<T>::max());
    }
    // The narrowing cast keeps the value because the conversion has already refused anything
    // outside the min and max set above. Values that skip ConvertConsoleArgument would not have
    // that guarantee.
    static T From(const ConsoleValue& v) { return static_cast<T>(std::get<long long>(v)); }
};
template <typename T> struct ConsoleParameter<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Describe(ConsoleArg& arg, const TypeRegistry&) { arg.kind = ConsoleArgKind::Float; }
    static T From(const ConsoleValue& v) { return static_cast<T>(std::get<double>(v)); }
};
template <> struct ConsoleParameter<std::string> {
    static void Describe(ConsoleArg& arg, const TypeRegistry&) { arg.kind = ConsoleArgKind::String; }
    static std::string From(const ConsoleValue& v) { return std::get<std::string>(v); }
};
template <> struct ConsoleParameter<Vector2> {
    static void Describe(ConsoleArg& arg, const TypeRegistry&) { arg.kind = ConsoleArgKind::Vector2D; }
    static Vector2 From(const ConsoleValue& v) { return std::get<Vector2>(v); }
};
template <> struct ConsoleParameter<Vector3> {
    static void Describe(ConsoleArg& arg, const TypeRegistry&) { arg.kind = ConsoleArgKind::Vector3D; }
    static Vector3 From(const ConsoleValue& v) { return std::get<Vector3>(v); }
};
template <typename E> struct ConsoleParameter<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Describe(ConsoleArg& arg, const TypeRegistry& types) {
        // The enumeration must be in the registry before the command is added. Its members are
        // copied into the argument here, so later matching and completion work from that copy.
        const EnumInfo* info = types.FindEnum(typeid(E));
        VLM_ASSERT(info, "console argument '{}': its enumeration is not in the type registry", arg.name);
        arg.kind = ConsoleArgKind::Enum;
        arg.enumName = info->name;
        arg.members = info->members;
    }
    // The number comes from the matched member's name, since a typed word is compared with names
    // and not with numeric values.
    static E From(const ConsoleValue& v) { return static_cast<E>(std::get<long long>(v)); }
};

class ConsoleCommandSet {
public:
    explicit ConsoleCommandSet(DevConsole& console) : _console(console) {}
    // Removal goes by owner, not by name. If another set has since registered the same name, its
    // command carries that set's address and stays.
    ~ConsoleCommandSet() { _console.Unregister(this); }
    // The set's address is the owner tag on its commands. A copy would have a different address,
    // while destroying the original would still remove the commands, so copying is off; declaring
    // these also leaves the set without a move.
    ConsoleCommandSet(const ConsoleCommandSet&) = delete;
    ConsoleCommandSet& operator=(const ConsoleCommandSet&) = delete;

    // Registers `method` of `self` under `name`; `argNames` name its parameters, in order.
    template <typename C, typename R, typename... A>
    ConsoleCommandSet& Add(std::string name, C& self, R (C::*method)(A...), std::initializer_list<std::string> argNames = {},
                           std::string description = {}) {
        // The lambda holds self by reference and the method pointer by value, so it calls the live
        // holder. R and A are passed explicitly because AddCall cannot deduce them from a generic
        // lambda.
        return AddCall<R, A...>(std::move(name), argNames, std::move(description),
                                [&self, method](auto&&... args) { return (self.*method)(std::forward<decltype(args)>(args)...); });
    }
    // A pointer to a const method is a different type from a pointer to a non-const one, so const
    // methods need their own overload.
    template <typename C, typename R, typename... A>
    ConsoleCommandSet& Add(std::string name, const C& self, R (C::*method)(A...) const,
                           std::initializer_list<std::string> argNames = {}, std::string description = {}) {
        return AddCall<R, A...>(std::move(name), argNames, std::move(description),
                                [&self, method](auto&&... args) { return (self.*method)(std::forward<decltype(args)>(args)...); });
    }

    // Names the last registered command's argument `argName` may take (offered by completion).
    ConsoleCommandSet& Completions(const std::string& argName, std::function<std::vector<std::string>()> names) {
        VLM_ASSERT(!_last.empty(), "Completions before any command");
        // Looked up again by name instead of keeping a pointer from Add, so the set does not
        // depend on where the console stores its entries.
        ConsoleCommand* command = _console.Find(_last);
        VLM_ASSERT(command, "the command '{}' is gone", _last);
        for (ConsoleArg& arg : command->args)
            if (arg.name == argName) {
                arg.completions = std::move(names);
                return *this;
            }
        VLM_ASSERT(false, "the command '{}' has no argument '{}'", _last, argName);
        return *this;
    }

private:
    template <typename R, typename... A, typename F>
    ConsoleCommandSet& AddCall(std::string name, std::initializer_list<std::string> argNames, std::string description, F call) {
        // The names and the parameters are paired by position below, so their counts have to
        // agree.
        VLM_ASSERT(argNames.size() == sizeof...(A), "console command '{}' has {} parameters but {} names", name,
                   sizeof...(A), argNames.size());
        ConsoleCommand command;
        command.name = name;
        command.description = std::move(description);
        command.owner = this;
        // The comma fold below runs left to right, so this index pairs each parameter type with
        // its name. For a method taking (int, bool) named "amount" and "silent", args[0] becomes
        // Integer and args[1] Bool. The names are filled in first because the enumeration's
        // Describe uses arg.name in its message. std::decay_t lets a const std::string& parameter
        // use the std::string specialization.
        std::size_t i = 0;
        for (const std::string& argName : argNames) {
            command.args.emplace_back();
            command.args.back().name = argName;
        }
        (ConsoleParameter<std::decay_t<A>>::Describe(command.args[i++], _console.GetEngine().Types()), ...);
        // The callable is captured by value because the command keeps this function long after
        // AddCall has returned.
        command.run = [call](const std::vector<ConsoleValue>& values) {
            return Invoke<R, A...>(call, values, std::index_sequence_for<A...>{});
        };
        _console.Register(std::move(command));
        // The command received a copy of the name, so the original is still intact here after the
        // command was moved away.
        _last = std::move(name);
        return *this;
    }

    // Expands the types and indices together, so values[0] feeds the first parameter and so on. It
    // does not check the size: the values must match the parameters in count and kind, which
    // DevConsole::Prepare establishes before a run.
    template <typename R, typename... A, typename F, std::size_t... I>
    static std::string Invoke(F& call, const std::vector<ConsoleValue>& values, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            call(ConsoleParameter<std::decay_t<A>>::From(values[I])...);
            return {};
        } else {
            // A non-void result must be a type fmt can format; an int result of 5 is logged as
            // "5". The constexpr branch keeps this line from being compiled for void methods.
            return fmt::format("{}", call(ConsoleParameter<std::decay_t<A>>::From(values[I])...));
        }
    }

    DevConsole& _console;
    std::string _last; // the command Completions refers to
};

} // namespace engine
