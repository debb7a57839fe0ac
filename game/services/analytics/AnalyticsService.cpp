/*
 * Fans each call out to the providers given at construction, synchronously and in the caller's
 * thread. The hub holds raw pointers and neither checks nor deletes them, so every provider must
 * be non-null and outlive it. Nothing is queued or stored: with no providers a call is simply
 * lost.
 */
#include "game/services/analytics/AnalyticsService.h"

namespace Velmora {

void AnalyticsService::SetGender(std::string_view gender) {
    if (gender.empty()) return;
    for (IAnalyticsProvider* p : _providers) p->SetGender(gender);
}

void AnalyticsService::SetBirthYear(int birthYear) {
    // 1900 itself passes; 1899, or a 0 standing for an unknown year, is dropped.
    if (birthYear < 1900) return;
    for (IAnalyticsProvider* p : _providers) p->SetBirthYear(birthYear);
}

void AnalyticsService::LogEvent(std::string_view evt) {
    for (IAnalyticsProvider* p : _providers) p->LogEvent(evt);
}

// The text is passed as views, so a provider that keeps it beyond the call has to copy it.
void AnalyticsService::LogEvent(std::string_view evt, std::string_view paramKey, std::string_view paramValue) {
    for (IAnalyticsProvider* p : _providers) p->LogEvent(evt, paramKey, paramValue);
}

// A double argument is ambiguous between the float and int overloads; callers pass 1.5f, not 1.5.
void AnalyticsService::LogEvent(std::string_view evt, std::string_view paramKey, float paramValue) {
    for (IAnalyticsProvider* p : _providers) p->LogEvent(evt, paramKey, paramValue);
}

void AnalyticsService::LogEvent(std::string_view evt, std::string_view paramKey, int paramValue) {
    for (IAnalyticsProvider* p : _providers) p->LogEvent(evt, paramKey, paramValue);
}

// Every provider sees the same map by reference, and has to know which types to expect inside each
// std::any.
void AnalyticsService::LogEvent(std::string_view evt, const std::map<std::string, std::any>& parameters) {
    for (IAnalyticsProvider* p : _providers) p->LogEvent(evt, parameters);
}

// Called a parameter here and a property in the providers. Pass text as a std::string_view: a bare
// string literal converts to bool before it converts to string_view, and so picks the bool
// overload.
void AnalyticsService::SetPlayerParameter(std::string_view key, std::string_view value, bool setOnce) {
    for (IAnalyticsProvider* p : _providers) p->SetPlayerProperty(key, value, setOnce);
}

void AnalyticsService::SetPlayerParameter(std::string_view key, int value, bool setOnce) {
    for (IAnalyticsProvider* p : _providers) p->SetPlayerProperty(key, value, setOnce);
}

void AnalyticsService::SetPlayerParameter(std::string_view key, float value, bool setOnce) {
    for (IAnalyticsProvider* p : _providers) p->SetPlayerProperty(key, value, setOnce);
}

// setOnce goes through untouched here as in the other overloads; honouring it is left to the
// provider.
void AnalyticsService::SetPlayerParameter(std::string_view key, bool value, bool setOnce) {
    for (IAnalyticsProvider* p : _providers) p->SetPlayerProperty(key, value, setOnce);
}

void AnalyticsService::OnApplicationFocus(bool hasFocus) {
    for (IAnalyticsProvider* p : _providers) p->OnApplicationFocus(hasFocus);
}

void AnalyticsService::OnApplicationPause(bool pauseStatus) {
    for (IAnalyticsProvider* p : _providers) p->OnApplicationPause(pauseStatus);
}

} // namespace Velmora
