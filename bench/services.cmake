# The backend services against the answering test server of tests/services.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(OpenSSL REQUIRED)
set(services_test_support "${PROJECT_SOURCE_DIR}/tests/services")
brindo_bench(NAME bench_services
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ServicesBench.cpp ${services_test_support}/AnswerServer.cpp
          ${services_test_support}/MalformedAnswers.cpp ${services_test_support}/EveryRequest.cpp
  DEPS services platform_device platform_engine platform_net platform_prefs devserver_process PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
target_include_directories(bench_services PRIVATE ${services_test_support})
